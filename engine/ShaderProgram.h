// One built GLSL program (vertex and fragment stage) and the reader of shader source files.
#pragma once

#include "platform/GLApi.h"

#include <string>

namespace ZENDAR
{
struct ShaderProgram
{
    GLuint program = 0;           // 0 when the program is left out: a source missing, out of step or not compiling
    GLuint vertexShader = 0;
    GLuint fragmentShader = 0;
    bool linked = false;          // compiled and linked without error
    std::string fragmentSource;   // the fragment stage's source as read, for RebuildFragmentStage

    // Builds the program from a vertex and a fragment shader file, given in either order: each file's kind
    // (".vert", ".frag") gives its stage. The program is made only when both files are there, one of each stage, and
    // both compile; otherwise it is left out (program 0) with a message. A link error is written to standard error
    // and the program stays as it is. Gives whether it linked.
    bool Compile(const std::string& firstPath, const std::string& secondPath);
    // Builds the fragment stage again from its source with `defines` (whole lines) after its #version line, and
    // links the program again under the same name. The uniforms keep their names but lose their values, and their
    // locations may move. When the new stage does not compile or link, the program goes back to the stage it had
    // (its uniforms are reset all the same). Gives whether the program now runs the new stage.
    bool RebuildFragmentStage(const std::string& defines);
};

// One stage from its source text, and one program's link. On failure the driver's info log goes to standard error.
// Each gives whether it succeeded.
bool CompileShaderStage(GLuint shader, const char* source);
bool LinkShaderProgram(GLuint program);

// The stage a shader file's kind names: ".vert" vertex, ".frag" fragment, ".geog" or ".geom" geometry; 0 otherwise.
GLenum ShaderStageOfFile(const std::string& path);

// The whole file as a zero-terminated copy, allocated with new[] (free it with delete[]), or null when the file
// cannot be opened.
char* ReadShaderSource(const std::string& path);
} // namespace ZENDAR
