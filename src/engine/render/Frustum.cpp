/*
 * Extracts the planes of a view from its clip matrix and tests boxes against them, with helpers
 * that carry boxes and normals through a matrix.
 */
#include "engine/render/Frustum.h"

#include <algorithm>

namespace {

Vector3 Abs(Vector3 v) {
    return Max(v, -v);
}

}  // namespace

Frustum Frustum::Of(const Matrix4& worldToClip) {
    const auto& m = worldToClip.m;
    Frustum frustum;
    // A point is in view while -w <= x, y, z <= w. Each plane is therefore w plus or minus one
    // row: i = 3 takes row 1 with a minus, w - y >= 0, the top. Dividing by the length turns the
    // results into true distances.
    for (std::size_t i = 0; i < frustum.planes.size(); ++i) {
        const std::size_t row = i / 2;
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const Vector3 normal{m[3] + side * m[row], m[7] + side * m[4 + row], m[11] + side * m[8 + row]};
        const float length = normal.Magnitude();
        frustum.planes[i].normal = normal / length;
        frustum.planes[i].distance = (m[15] + side * m[12 + row]) / length;
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vector3 centre = bounds.center(), extents = bounds.extents();
    // The dot product is how far the box reaches along the normal. With a reach of 2, a centre 1
    // outside the plane still counts as in view, and one 3 outside does not.
    return std::ranges::none_of(planes, [&](const Plane& plane) {
        return plane.GetDistanceToPoint(centre) < -Dot(Abs(plane.normal), extents);
    });
}

Bounds Transformed(const Bounds& bounds, const Matrix4& matrix) {
    if (bounds.IsEmpty()) return {};
    const Vector3 centre = matrix.MultiplyPoint(bounds.center()), half = bounds.extents();
    const Vector3 extents =
        Abs(matrix.Column(0)) * half.x + Abs(matrix.Column(1)) * half.y + Abs(matrix.Column(2)) * half.z;
    return {centre - extents, centre + extents};
}

std::array<Vector3, 3> NormalAxes(const Matrix4& matrix) {
    const Vector3 x = matrix.Column(0), y = matrix.Column(1), z = matrix.Column(2);
    const float scale = LargestScale(matrix);
    // Cross products of the axes keep normals perpendicular to their surface under uneven scale,
    // with no inverse needed. At a uniform scale of 2 they are 4 long, and dividing by 4 restores
    // 1. A mirrored matrix would turn them inwards, hence the sign.
    const float factor = (matrix.IsMirrored() ? -1.0f : 1.0f) / (scale * scale);
    return {Cross(y, z) * factor, Cross(z, x) * factor, Cross(x, y) * factor};
}

float LargestScale(const Matrix4& matrix) {
    return std::sqrt(
        std::max({matrix.Column(0).SqrMagnitude(), matrix.Column(1).SqrMagnitude(), matrix.Column(2).SqrMagnitude()}));
}
