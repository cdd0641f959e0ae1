/*
 * Compiles the two stage bodies of a shader into a linked program and looks up where its uniforms
 * live. The constructor attaches both stages, links them, detaches them and fills the location
 * table that the setters read. It leaves the new program in use.
 */
#include "engine/render/gl/Program.h"

#include <stdexcept>

#include "engine/base/EnumNames.h"

namespace {

constexpr GLsizei LONGEST_COMPLAINT = 2048;

/// The stage is deleted as soon as it is detached.
GLuint AttachStage(GLuint program, GLenum stage, const std::string& defines, std::string_view body) {
    // GLSL demands that the version line come first, so the defines can only follow it.
    const std::string text = "#version 300 es\nprecision highp float;\n" + defines + std::string(body);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    char complaint[LONGEST_COMPLAINT] = "";
    glGetShaderInfoLog(shader, LONGEST_COMPLAINT, nullptr, complaint);
    throw std::runtime_error(std::string("the graphics driver cannot compile a shader: ") + complaint);
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    char complaint[LONGEST_COMPLAINT] = "";
    glGetProgramInfoLog(program, LONGEST_COMPLAINT, nullptr, complaint);
    throw std::runtime_error(std::string("the graphics driver cannot link a shader: ") + complaint);
}

}  // namespace

Program::Program(const ShaderSource& source, const std::string& defines) : name(glCreateProgram()) {
    // A braced list is evaluated left to right, so a vertex stage that fails throws before the
    // fragment stage is compiled.
    const GLuint stages[] = {AttachStage(name, GL_VERTEX_SHADER, defines, source.vertex),
                             AttachStage(name, GL_FRAGMENT_SHADER, defines, source.fragment)};
    Link(name);
    for (const GLuint stage : stages) glDetachShader(name, stage);

    // A uniform that this variant lacks gets location -1, which glUniform calls ignore, so a
    // misspelt enumerator raises no error either.
    for (std::size_t i = 0; i < locations.size(); ++i)
        locations[i] = glGetUniformLocation(name, std::string(EnumName(static_cast<Uniform>(i))).c_str());
    // The sampler units below are set on the program in use.
    Use();
    glUniform1i(glGetUniformLocation(name, "baseMap"), BASE_UNIT);
    glUniform1i(glGetUniformLocation(name, "detailMap"), DETAIL_UNIT);
    glUniform1i(glGetUniformLocation(name, "shadowMap"), SHADOW_UNIT);
}
