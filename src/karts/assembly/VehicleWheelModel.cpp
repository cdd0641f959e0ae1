/*
 * Sizes a wheel from its mesh vertices. Each vertex is reduced to its place along the world's x
 * axis and its distance from the line through the hub along that axis. The greatest distance gives
 * the radius, and the vertices within the tread depth of it then give the centre and the width.
 */
#include "karts/assembly/VehicleWheelModel.h"

#include <algorithm>

#include "engine/render/renderers/MeshRenderer.h"

namespace {

constexpr float TREAD_DEPTH = 0.005f;  // metres

/// A vertex as the axle sees it.
struct WheelPoint {
    float along;
    float radius;
};

std::vector<WheelPoint> PointsOf(const Transform& wheel) {
    std::vector<WheelPoint> points;
    const Vector3 hub = wheel.position();
    for (const auto& renderer : wheel.gameObject().GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->mesh) continue;
        const Matrix4& toWorld = renderer->transform().localToWorld();
        for (const Vector3 vertex : renderer->mesh->vertices) {
            const Vector3 offset = toWorld.MultiplyPoint(vertex) - hub;
            points.push_back({offset.x, offset.WithX(0.0f).Magnitude()});
        }
    }
    return points;
}

template <class Measure>
float Mean(const std::vector<WheelPoint>& points, Measure measure) {
    float sum = 0.0f;
    for (const WheelPoint& point : points) sum += measure(point);
    return sum / static_cast<float>(points.size());
}

}  // namespace

VehicleWheelModel VehicleWheelModel::CalculateWheelPropertiesFromMesh(const Transform& wheel) {
    std::vector<WheelPoint> tread = PointsOf(wheel);
    if (tread.empty()) return {};
    const float radius = std::ranges::max(tread, {}, &WheelPoint::radius).radius;
    // The outermost vertex itself survives this, so `Mean` has at least one point to divide by.
    std::erase_if(tread, [&](WheelPoint point) { return point.radius <= radius - TREAD_DEPTH; });

    const float centre = Mean(tread, [](WheelPoint point) { return point.along; });
    // With equal numbers of vertices on edges at 0.1 and 0.3, the centre is 0.2, the mean distance
    // from it 0.1 and the width 0.2.
    const float halfWidth = Mean(tread, [&](WheelPoint point) { return std::abs(point.along - centre); });
    return {.diameter = 2.0f * radius, .width = 2.0f * halfWidth, .centre = centre};
}
