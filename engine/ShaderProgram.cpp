/*
 * Turns a pair of shader files into a linked GL program and can later swap its fragment stage for
 * one built with extra defines. Compile reads both files, sorts them into stages by extension,
 * compiles and links, and keeps the fragment text. RebuildFragmentStage works from that kept text
 * without touching the disk, and it reuses the program name and the vertex shader. Both rely on
 * the same compile and link helpers, which print the driver's log on failure. Nothing here deletes
 * the finished GL objects; that falls to the owner of the ShaderProgram.
 */
#include "engine/ShaderProgram.h"

#include "platform/DataFile.h"

#include <cstdio>
#include <iostream>
#include <vector>

namespace ZENDAR
{
char* ReadShaderSource(const std::string& path)
{
    std::string bytes;
    if (PLATFORM::ReadDataFile(path, bytes) != PLATFORM::DataFileStatus::Ok)
        return nullptr;
    // One byte more than the file, for the terminating zero that glShaderSource relies on when it
    // is given no length.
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
    // The extra byte keeps the buffer non-empty and terminated even when the driver reports a log
    // length of 0.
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

GLenum ShaderStageOfFile(const std::string& path)
{
    // Only the text after the last dot counts, and case matters: "Main.frag" gives "frag", while
    // "Main.frag.txt" gives "txt" and so 0.
    const size_t dot = path.rfind('.');
    const std::string kind = dot == std::string::npos ? std::string() : path.substr(dot + 1);
    if (kind == "vert")
        return GL_VERTEX_SHADER;
    if (kind == "frag")
        return GL_FRAGMENT_SHADER;
    if (kind == "geog" || kind == "geom")
        return GL_GEOMETRY_SHADER;
    return 0;
}

bool ShaderProgram::Compile(const std::string& firstPath, const std::string& secondPath)
{
    linked = false;
    char* firstSource = ReadShaderSource(firstPath);
    char* secondSource = ReadShaderSource(secondPath);
    if (firstSource == nullptr || secondSource == nullptr)
    {
        std::cerr << "Vertex/Fragment Shader File not found\n";
        std::cerr << "  (" << firstPath << ", " << secondPath << ")" << std::endl;
        // Either pointer may be null here, which delete[] accepts.
        delete[] firstSource;
        delete[] secondSource;
        return false;
    }
    // Each file is compiled as the stage its kind names, and a program needs one vertex and one fragment stage. A
    // list with a line missing or two lines swapped pairs other files: that is said, and the program is left out
    // rather than linked from shaders of the wrong stage (which some drivers do not survive).
    const bool firstIsVertex = ShaderStageOfFile(firstPath) == GL_VERTEX_SHADER;
    // When the first file is not a vertex shader the two swap roles, so "a.frag", "a.vert" works
    // as well as the reverse. Two files of the same kind still leave one role wrongly filled,
    // which the next test catches.
    const std::string& vertexPath = firstIsVertex ? firstPath : secondPath;
    const std::string& fragmentPath = firstIsVertex ? secondPath : firstPath;
    char* const vertexSource = firstIsVertex ? firstSource : secondSource;
    char* const fragmentText = firstIsVertex ? secondSource : firstSource;
    if (ShaderStageOfFile(vertexPath) != GL_VERTEX_SHADER || ShaderStageOfFile(fragmentPath) != GL_FRAGMENT_SHADER)
    {
        std::cerr << "ShaderMgr: \"" << firstPath << "\" and \"" << secondPath
                  << "\" are not one vertex shader (.vert) and one fragment shader (.frag): the shader list is out of "
                     "step, and this program is left out"
                  << std::endl;
        delete[] firstSource;
        delete[] secondSource;
        return false;
    }
    fragmentSource = fragmentText;
    vertexShader = glCreateShader(GL_VERTEX_SHADER);
    fragmentShader = glCreateShader(GL_FRAGMENT_SHADER);
    std::cout << "Compiling shader: " << vertexPath << std::endl;
    bool ok = CompileShaderStage(vertexShader, vertexSource);
    std::cout << "Compiling shader: " << fragmentPath << std::endl;
    // The call stands before "&& ok" so that the fragment shader is compiled even after the vertex
    // shader failed, and one run reports the errors of both.
    ok = CompileShaderStage(fragmentShader, fragmentText) && ok;
    delete[] firstSource;
    delete[] secondSource;
    if (!ok)
    {
        std::cerr << "ShaderMgr: the program of " << vertexPath << " and " << fragmentPath
                  << " is left out: a shader did not compile" << std::endl;
        // The two shader names stay in the members for the owner to delete, while program remains
        // 0.
        return false;
    }

    program = glCreateProgram();
    glAttachShader(program, fragmentShader);
    glAttachShader(program, vertexShader);
    // A failed link keeps its non-zero program name, so linked is what tells whether the program
    // can be made current.
    linked = LinkShaderProgram(program);
    return linked;
}
} // namespace ZENDAR

namespace ZENDAR
{
bool ShaderProgram::RebuildFragmentStage(const std::string& defines)
{
    if (program == 0 || fragmentSource.empty())
        return false;
    // The #version line must stay the first; the defines follow it.
    std::string source = fragmentSource;
    const size_t version = source.find("#version");
    const size_t lineEnd = version == std::string::npos ? std::string::npos : source.find('\n', version);
    // For a source starting "#version 330" the newline is at index 12 and the defines go in at 13.
    // Without a #version line they go to the very front.
    source.insert(lineEnd == std::string::npos ? 0 : lineEnd + 1, defines);
    const GLuint shader = glCreateShader(GL_FRAGMENT_SHADER);
    // The new stage is compiled apart from the program, so a compile error returns with the old
    // link untouched.
    if (!CompileShaderStage(shader, source.c_str()))
    {
        glDeleteShader(shader);
        return false;
    }
    glDetachShader(program, fragmentShader);
    glAttachShader(program, shader);
    if (!LinkShaderProgram(program))
    {
        glDetachShader(program, shader);
        glDeleteShader(shader);
        // The failed link has cost the program its working executable, so the old stage is
        // attached and linked again. linked records whether that succeeded.
        glAttachShader(program, fragmentShader);
        linked = LinkShaderProgram(program);
        return false;
    }
    // The old stage is given up only after the new link succeeded. It is already detached, so it
    // is freed at once.
    glDeleteShader(fragmentShader);
    fragmentShader = shader;
    linked = true;
    return true;
}
} // namespace ZENDAR
