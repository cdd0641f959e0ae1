/*
 * Leaves inversion and multiplication to GLM, whose `mat4` is also sixteen column-major floats, so
 * a bit cast converts between them.
 */
#include "engine/math/Matrix4.h"

#include <bit>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

Matrix4 Matrix4::Inverse() const {
    return std::bit_cast<Matrix4>(glm::inverse(std::bit_cast<glm::mat4>(*this)));
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
    return std::bit_cast<Matrix4>(std::bit_cast<glm::mat4>(*this) * std::bit_cast<glm::mat4>(other));
}
