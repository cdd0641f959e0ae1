#include "engine/particles/ParticleQuads.h"

#include "engine/render/Camera.h"

namespace {

// A puff that drifts up to the lens would hide the road and cost a software renderer its frame, so it fades away as it
// grows from one share of the view's height to the other.
constexpr float FADE_START = 0.22f, FADE_END = 0.42f;
constexpr float FAINTEST = 0.01f;

}  // namespace

ParticleQuads::ParticleQuads(Mesh& mesh, const Camera& camera)
    : mesh(mesh),
      eye(camera.transform().position()),
      right(camera.transform().right()),
      up(camera.transform().up()),
      forward(camera.transform().forward()),
      perspective(!camera.orthographic),
      viewHeight(2.0f * camera.HalfViewAt(1.0f).y) {
    mesh.vertices.clear();
    mesh.uv.clear();
    mesh.colors.clear();
    mesh.triangles.clear();
}

void ParticleQuads::AddStreak(const Look& look, Vector3 travel) {
    const Vector3 lineOfSight = perspective ? (look.centre - eye).Normalized() : forward;
    const Vector3 across = Cross(travel, lineOfSight).Normalized();
    if (across == Vector3::ZERO) return AddBillboard(look);
    // Its rounded ends lie square to the eye, so one that comes straight at the camera is a blob and not a sliver.
    const Vector3 halfLength = (travel + Cross(lineOfSight, across) * look.size) / 2;
    Add(look, look.centre - travel / 2, across * (look.size / 2), halfLength);
}

void ParticleQuads::AddTurned(const Look& look, Vector3 xAxis, Vector3 yAxis) {
    const float c = std::cos(look.angle * Math::DEG_TO_RAD) * look.size / 2;
    const float s = std::sin(look.angle * Math::DEG_TO_RAD) * look.size / 2;
    Add(look, look.centre, xAxis * c + yAxis * s, yAxis * c - xAxis * s);
}

void ParticleQuads::Add(const Look& look, Vector3 centre, Vector3 halfWidth, Vector3 halfHeight) {
    Color color = look.color;
    if (perspective) {
        const float depth = Dot(centre - eye, forward);
        color.a *= depth > 0.0f ? Math::InverseLerp(FADE_END, FADE_START, look.size / (viewHeight * depth)) : 0.0f;
    }
    if (color.a < FAINTEST) return;

    const int first = static_cast<int>(mesh.vertices.size());
    for (const Vector2 corner : {Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
        mesh.vertices.push_back(centre + halfWidth * (2 * corner.x - 1) + halfHeight * (2 * corner.y - 1));
        mesh.uv.push_back(corner);
        mesh.colors.push_back(color);
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.triangles.push_back(first + corner);
}
