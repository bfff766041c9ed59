// One built GLSL program (vertex and fragment stage) and the reader of shader source files.
#pragma once

#include "platform/GLApi.h"

#include <string>

namespace ZENDAR
{
struct ShaderProgram
{
    GLuint program = 0;           // 0 when a source could not be read
    GLuint vertexShader = 0;
    GLuint fragmentShader = 0;
    bool linked = false;          // compiled and linked without error

    // Builds the program; compile and link errors are written to standard error and the program stays usable as it
    // is. Gives whether it linked.
    bool Compile(const std::string& vertexPath, const std::string& fragmentPath);
};

// One stage from its source text, and one program's link. On failure the driver's info log goes to standard error.
// Each gives whether it succeeded.
bool CompileShaderStage(GLuint shader, const char* source);
bool LinkShaderProgram(GLuint program);

// The whole file as a zero-terminated copy, allocated with new[] (free it with delete[]), or null when the file
// cannot be opened.
char* ReadShaderSource(const std::string& path);
} // namespace ZENDAR
