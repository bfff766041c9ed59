#include "engine/ShaderProgram.h"

#include "platform/Paths.h"

#include <cstdio>
#include <iostream>
#include <vector>

namespace ZENDAR
{
char* ReadShaderSource(const std::string& path)
{
    if (path.empty())
        return nullptr;
    std::FILE* file = std::fopen(PLATFORM::NativePath(path).c_str(), "rb");
    if (file == nullptr)
        return nullptr;
    std::vector<char> bytes;
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    std::fclose(file);
    char* source = new char[bytes.size() + 1];
    std::copy(bytes.begin(), bytes.end(), source);
    source[bytes.size()] = '\0';
    return source;
}

namespace
{
void PrintInfoLog(GLuint object, bool isProgram)
{
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(size_t(length) + 1, '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    std::cerr << log.data() << std::endl;
}
} // namespace

bool CompileShaderStage(GLuint shader, const char* source)
{
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint status = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status == GL_TRUE)
        return true;
    PrintInfoLog(shader, false);
    return false;
}

bool LinkShaderProgram(GLuint program)
{
    glLinkProgram(program);
    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    if (status == GL_TRUE)
        return true;
    PrintInfoLog(program, true);
    return false;
}

bool ShaderProgram::Compile(const std::string& vertexPath, const std::string& fragmentPath)
{
    linked = false;
    vertexShader = glCreateShader(GL_VERTEX_SHADER);
    fragmentShader = glCreateShader(GL_FRAGMENT_SHADER);
    char* vertexSource = ReadShaderSource(vertexPath);
    char* fragmentSource = ReadShaderSource(fragmentPath);
    if (vertexSource == nullptr || fragmentSource == nullptr)
    {
        std::cerr << "Vertex/Fragment Shader File not found\n";
        std::cerr << "  (" << vertexPath << ", " << fragmentPath << ")" << std::endl;
        delete[] vertexSource;
        delete[] fragmentSource;
        return false;
    }
    std::cout << "Compiling shader: " << vertexPath << std::endl;
    bool ok = CompileShaderStage(vertexShader, vertexSource);
    std::cout << "Compiling shader: " << fragmentPath << std::endl;
    ok = CompileShaderStage(fragmentShader, fragmentSource) && ok;
    delete[] vertexSource;
    delete[] fragmentSource;

    program = glCreateProgram();
    glAttachShader(program, fragmentShader);
    glAttachShader(program, vertexShader);
    ok = LinkShaderProgram(program) && ok;
    linked = ok;
    return ok;
}
} // namespace ZENDAR
