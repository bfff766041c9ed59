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
bool CompileStage(GLuint shader, const std::string& path)
{
    std::cout << "Compiling shader: " << path << std::endl;
    glCompileShader(shader);
    GLint status = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status == GL_TRUE)
        return true;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(size_t(length) + 1, '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    std::cerr << log.data() << std::endl;
    return false;
}
} // namespace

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
    const GLchar* vs = vertexSource;
    const GLchar* fs = fragmentSource;
    glShaderSource(vertexShader, 1, &vs, nullptr);
    glShaderSource(fragmentShader, 1, &fs, nullptr);
    delete[] vertexSource;
    delete[] fragmentSource;

    bool ok = CompileStage(vertexShader, vertexPath);
    ok = CompileStage(fragmentShader, fragmentPath) && ok;

    program = glCreateProgram();
    glAttachShader(program, fragmentShader);
    glAttachShader(program, vertexShader);
    glLinkProgram(program);
    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    if (status != GL_TRUE)
    {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(size_t(length) + 1, '\0');
        glGetProgramInfoLog(program, length, nullptr, log.data());
        std::cerr << log.data() << std::endl;
        ok = false;
    }
    linked = ok;
    return ok;
}
} // namespace ZENDAR
