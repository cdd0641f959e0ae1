#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <string>

#include "engine/math/Matrix4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/gl/ShaderSources.h"

/// Every uniform of every shader, spelt as the shaders spell them.
enum class Uniform {
    model,
    viewProjection,
    worldToShadow,
    normalMatrix,
    eye,
    baseColor,
    baseTiling,
    detailScale,
    emission,
    specColor,
    finish,
    alphaCutoff,
    coverage,
    toSun,
    toFill,
    sunColor,
    skyLight,
    groundLight,
    skyReflection,
    groundReflection,
    fogColor,
    fogFalloff,
    shadowOffset,
    shadowStrength,
    shadowTexel,
    snowCover,
    COUNT
};

/// The vertex attributes' locations and the samplers' texture units, the same in every shader.
enum Attribute : GLuint { POSITION_ATTRIBUTE, COLOR_ATTRIBUTE, UV_ATTRIBUTE, NORMAL_ATTRIBUTE, UV2_ATTRIBUTE };
enum TextureUnit : GLuint { BASE_UNIT, DETAIL_UNIT, SHADOW_UNIT, UPLOAD_UNIT };

/// A linked shader. The setters act on the program in use, and pass over uniforms that it lacks.
class Program {
public:
    /// Throws `std::runtime_error` with the driver's complaint.
    Program(const ShaderSource& source, const std::string& defines);
    ~Program() { glDeleteProgram(name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name); }

    void Set(Uniform uniform, float value) const { glUniform1f(At(uniform), value); }
    void Set(Uniform uniform, Vector2 v) const { glUniform2f(At(uniform), v.x, v.y); }
    void Set(Uniform uniform, Vector3 v) const { glUniform3f(At(uniform), v.x, v.y, v.z); }
    void Set(Uniform uniform, Vector4 v) const { glUniform4f(At(uniform), v.x, v.y, v.z, v.w); }
    void Set(Uniform uniform, const Matrix4& m) const { glUniformMatrix4fv(At(uniform), 1, GL_FALSE, m.m.data()); }
    void Set(Uniform uniform, const std::array<Vector3, 3>& columns) const {
        glUniformMatrix3fv(At(uniform), 1, GL_FALSE, &columns[0].x);
    }

private:
    [[nodiscard]] GLint At(Uniform uniform) const { return locations[static_cast<std::size_t>(uniform)]; }

    GLuint name;
    std::array<GLint, static_cast<std::size_t>(Uniform::COUNT)> locations{};
};
