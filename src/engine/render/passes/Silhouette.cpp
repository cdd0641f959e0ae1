/*
 * Rasterises a shadow's shape on the CPU, one byte a pixel, by sliding meshes along the sun's rays
 * onto the ground. Trace frames the area, builds one matrix from world to pixels, clears the
 * picture and has Fill add each casting renderer beneath the shadow's object. The blurs follow
 * once all the meshes are in, and Apply comes last so that it finds the finished pixels.
 */
#include "engine/render/passes/Silhouette.h"

#include <algorithm>

#include "engine/render/renderers/GroundShadow.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/resources/Mesh.h"
#include "engine/scene/Time.h"

namespace {

constexpr int SIZE = Silhouette::PIXELS;
constexpr float OVERHANG = 0.35f;   // metres that arms and wings may reach beyond the footprint
constexpr float TOLERANCE = 0.03f;  // metres

/// Covers the pixels whose centres lie inside the triangle.
void FillTriangle(std::span<std::uint8_t> pixels, Vector2 a, Vector2 b, Vector2 c) {
    // Three swaps sort the corners by y, so that the edge from a to c spans all the rows and the
    // other side changes edge at b.
    if (b.y < a.y) std::swap(a, b);
    if (c.y < b.y) std::swap(b, c);
    if (b.y < a.y) std::swap(a, b);
    // The first pixel whose centre lies beyond the position: 2.3 gives 2 and 2.6 gives 3. Used for
    // both ends of a range, it keeps triangles that share an edge from overlapping.
    const auto pixelAfter = [](float position) { return Math::Clamp(Math::ToInt(position + 0.5f), 0, SIZE); };
    const auto crossing = [](Vector2 from, Vector2 to, float y) {
        return from.x + (to.x - from.x) * Math::InverseLerp(from.y, to.y, y);
    };
    for (int row = pixelAfter(a.y), end = pixelAfter(c.y); row < end; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const int one = pixelAfter(crossing(a, c, y));
        const int other = pixelAfter(y < b.y ? crossing(a, b, y) : crossing(b, c, y));
        std::ranges::fill(pixels.subspan(row * SIZE + std::min(one, other), std::abs(one - other)), 255);
    }
}

/// Along rows for a `step` of 1, along columns for one of a row. The border stays clear.
void Blur(std::span<std::uint8_t> pixels, int step) {
    constexpr int RADIUS = 2;
    // A separate array, so that each pixel is worked out from neighbours not yet blurred.
    std::array<std::uint8_t, SIZE * SIZE> blurred{};
    for (int row = RADIUS; row < SIZE - RADIUS; ++row) {
        for (int column = RADIUS; column < SIZE - RADIUS; ++column) {
            const std::uint8_t* p = &pixels[row * SIZE + column];
            // The weights 1, 2, 2, 2, 1 add up to 8, so solid 255 stays 255, while a lone 255
            // spreads as 31, 63, 63, 63, 31.
            blurred[row * SIZE + column] = (p[-2 * step] + 2 * (p[-step] + p[0] + p[step]) + p[2 * step]) / 8;
        }
    }
    std::ranges::copy(blurred, pixels.begin());
}

}  // namespace

Silhouette::Silhouette() {
    picture.mipmaps = false;
}

void Silhouette::Trace(const GroundShadow& shadow, Vector3 toSun, const Camera& camera) {
    const Vector3 ray = shadow.transform().InverseTransformDirection(-toSun);
    // Sideways drift for each metre of descent: a ray of (0.6, -0.8, 0) gives 0.75. The floor of
    // 0.01 covers a sun at or below the horizon.
    const Vector3 slant = ClampMagnitude(ray.WithY(0) / std::max(-ray.y, 0.01f), LONGEST_SLANT);
    // The top lands slant times height away and the foot stays put, so the middle is half of that:
    // 0.75 for a slant of 0.75 and a height of 2.
    centre = Vector2{slant.x, slant.z} * shadow.height / 2;
    reach = shadow.footprint / 2 + Vector2{std::abs(centre.x) + OVERHANG, std::abs(centre.y) + OVERHANG};
    frame = Time::frameCount();

    // Slides every point down the sun's ray to the ground, and measures from the picture's corner.
    const Vector2 shift = reach - centre - Vector2{slant.x, slant.z} * shadow.groundHeight;
    // Written column by column: y adds the slant, z becomes the picture's second axis, and depth
    // drops out.
    const Matrix4 flatten{{1, 0, 0, 0, slant.x, slant.z, 0, 0, 0, 1, 0, 0, shift.x, shift.y, 0, 1}};
    const Matrix4 worldToPixels = Matrix4::TRS({}, {}, {SIZE / (2 * reach.x), SIZE / (2 * reach.y), 1}) * flatten *
                                  shadow.transform().localToWorld().Inverse();

    std::ranges::fill(picture.bytes(), 0);
    for (const auto& renderer : shadow.gameObject().GetComponentsInChildren<Renderer>()) {
        const Material* material = renderer->material.get();
        if (!renderer->isActiveAndEnabled() || !renderer->castShadows || !material || !material->CanCastShadow())
            continue;
        if (const auto [mesh, toWorld] = renderer->GeometryFor(camera); mesh) Fill(*mesh, worldToPixels * toWorld);
    }
    Blur(picture.bytes(), 1);
    Blur(picture.bytes(), SIZE);
    picture.Apply();
}

void Silhouette::Fill(const Mesh& mesh, const Matrix4& toPixels) {
    // Kept between calls to reuse its storage, so two calls must not overlap.
    static std::vector<Vector2> points;
    points.clear();
    for (const Vector3 vertex : mesh.vertices) {
        const Vector3 point = toPixels.MultiplyPoint(vertex);
        points.push_back({point.x, point.y});
    }
    const std::span<std::uint8_t> pixels = picture.bytes();
    // These indices refer to the mesh's full vertex list, which is why all the vertices are
    // projected above.
    const std::vector<int>& corners = mesh.TrianglesWithin(TOLERANCE);
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
        FillTriangle(pixels, points.at(corners[i]), points.at(corners[i + 1]), points.at(corners[i + 2]));
}
