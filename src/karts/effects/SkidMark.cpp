/*
 * Builds a ribbon mesh from successive skid points, and fades it through the alpha of its
 * material. Each accepted point from the second on adds one cross-section and two triangles, while
 * UpdateFade measures the time since the last report. The owner must call Destroy, because
 * dropping a SkidMark does not remove its scene object.
 */
#include "karts/effects/SkidMark.h"

#include "engine/render/renderers/MeshRenderer.h"

namespace Brumblo::Racing {
namespace {

// Seconds: a mark lies untouched for a while after its last point, then fades out.
constexpr float fadeoutBeginTime = 5.0f;
constexpr float fadeOutTime = 5.0f;
constexpr float NARROWEST = 0.1f, WIDEST = 0.5f;
constexpr float SHORTEST_STEP = 0.01f;
constexpr float LIFT = 0.05f;
constexpr Color RUBBER{0.5f, 0.5f, 0.5f};

}  // namespace

SkidMark::SkidDataPoint::SkidDataPoint(Vector3 pos, Vector3 normal, float intensity, float width)
    : pos(pos),
      normal(normal.Normalized()),
      intensity(Math::Clamp01(std::abs(intensity))),
      width(Math::Clamp(width, NARROWEST, WIDEST)) {}

// The material is copied because fading writes to its alpha, which would otherwise fade the other
// ribbons too.
SkidMark::SkidMark(int emitterID, const Material& material, Handle<GameObject> object)
    : emitterID(emitterID),
      gameObject(std::move(object)),
      material(std::make_shared<Material>(material)),
      originalMaterialAlpha(material.baseColor.a) {}

void SkidMark::AddDataPoint(const SkidDataPoint& point, float systemTime) {
    // The time is taken even for a point that is then dropped, so a wheel spinning on the spot
    // keeps its skid open. Dropping it spares the mesh a segment too short to give a clear
    // direction.
    lastCreateTime = systemTime;
    if (!points.empty() && Distance(point.pos, points.back().pos) < SHORTEST_STEP) return;
    points.push_back(point);
    if (points.size() >= 2) UpdateMesh();
}

void SkidMark::UpdateFade(float systemTime) {
    const float fadingFor = systemTime - fadeoutBeginTime - lastCreateTime;
    if (points.empty() || fadingFor <= 0.0f) return;
    // An alpha of 0.8 is down to 0.4 two seconds into the fade and reaches 0 after four, which is
    // nine seconds after the last point.
    masterFade = std::max(0.0f, originalMaterialAlpha - fadingFor / fadeOutTime);
    material->baseColor.a = masterFade;
}

void SkidMark::Destroy() {
    if (gameObject) gameObject->Destroy();
}

void SkidMark::UpdateMesh() {
    if (!mesh) {
        mesh = std::make_shared<Mesh>();
        if (gameObject) gameObject->AddComponent<MeshRenderer>(mesh, material)->castShadows = false;
        // The first point takes its heading from one that lies as far before it as the second lies after.
        meshEnd = points[0].pos * 2.0f - points[1].pos;
        AddCrossSection(points[0]);
    }
    // Each cross-section adds its right vertex, then its left. The second one gets 2 and 3, which
    // gives the triangles 0, 1, 2 and 1, 3, 2.
    const int right = static_cast<int>(mesh->vertices.size()), left = right + 1;
    AddCrossSection(points.back());
    mesh->triangles.insert(mesh->triangles.end(), {right - 2, left - 2, right, left - 2, left, right});
    mesh->Apply();
}

void SkidMark::AddCrossSection(const SkidDataPoint& point) {
    // Raised along the ground's normal, so that the road does not cover the ribbon.
    const Vector3 lifted = point.pos + point.normal * LIFT;
    const Vector3 segment = lifted - std::exchange(meshEnd, lifted);
    const Vector3 across = Cross(point.normal, segment.Normalized()) * (point.width / 2);
    for (const float u : {0.0f, 1.0f}) {
        mesh->vertices.push_back(u == 0.0f ? lifted + across : lifted - across);
        mesh->normals.push_back(point.normal);
        mesh->colors.push_back(RUBBER.WithAlpha(point.intensity));
        mesh->uv.push_back({u, meshLength});
    }
    meshLength += segment.Magnitude();
}

}  // namespace Brumblo::Racing
