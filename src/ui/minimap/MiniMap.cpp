/*
 * Builds a flat map of a track out of meshes, fits it into a camera's view and, if asked, pictures
 * it in a texture for a UI sprite. GenerateFromSpline runs the steps in a fixed order: old meshes
 * go, ribbon and start marker are added, FitTo scales and centres them, and only then is the
 * picture taken, since it is cropped to their final bounds. The picture needs its own camera,
 * which is kept with the screen size it was made for. LateUpdate compares that size with the
 * current one and takes the picture again after a change.
 */
#include "ui/minimap/MiniMap.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/resources/Mesh.h"
#include "engine/render/resources/RenderTexture.h"
#include "engine/scene/Layers.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/canvas/Canvas.h"
#include "track/RaceTrack.h"
#include "track/util/MeshUtils.h"

namespace {

constexpr float RIBBON_STEP = 0.05f;  ///< of spline time
// Names the marker's object when it is created, and is how DestroyMeshes finds it again.
constexpr const char* START_MARKER = "start";
// Local units.
constexpr float START_MARKER_SIZE = 250.0f;
// Lifts the marker off the ribbon, so that the two surfaces do not coincide.
constexpr float START_MARKER_HEIGHT = 15.0f;
constexpr int SPRITE_DEPTH = 2;
constexpr int MARGIN_PIXELS = 2;  ///< around the map in its picture, so that the filtering of its edge stays inside

/// Pixels along a side of a picture that shares the centre of one of `whole` pixels and holds `share` of it. The two
/// differ by an even number, so that their pixels line up.
int CroppedSide(int whole, float share) {
    // With 1080 pixels and a share of 0.33 this is 357 + 4 = 361. The difference of 719 is odd, so
    // the result becomes 362, which leaves 359 pixels on either side. A share near 1 overshoots
    // and is cut back to `whole`.
    const int side = Math::CeilToInt(static_cast<float>(whole) * share) + 2 * MARGIN_PIXELS;
    return std::min(whole, side + (whole - side) % 2);
}

/// A camera that sees what `uiCamera` does, but only the map's layer, on a clear background. It draws when told to.
Handle<Camera> CreateRenderCam(const Camera& uiCamera, int layer) {
    const Handle<Camera> camera = GameObject::Create("MinimapRTT Camera")->AddComponent<Camera>();
    // The object outlives a change of scene, so it stays until DestroyRenderCam removes it.
    camera->gameObject().KeepAcrossScenes();
    camera->SetEnabled(false);
    camera->transform().SetPosition(uiCamera.transform().position());
    camera->transform().LookAlong(uiCamera.transform().forward());
    camera->orthographic = true;
    camera->orthographicSize = uiCamera.orthographicSize;
    camera->nearClipPlane = uiCamera.nearClipPlane;
    camera->farClipPlane = uiCamera.farClipPlane;
    camera->clearFlags = Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color::CLEAR;
    camera->cullingMask = LayerMask::Only(layer);
    return camera;
}

}  // namespace

// Each sample adds a left and a right vertex, and each one after the first joins its pair to the
// previous pair with two triangles. `step` must be positive, or the end of the spline is not
// reached. `width` is not multiplied by `scale`.
std::shared_ptr<Mesh> MiniMap::GenerateMeshLofted(float step, const TrackSpline& trackSpline, float scale,
                                                  float width) {
    auto ribbon = std::make_shared<Mesh>();
    for (int sample = 0;; ++sample) {
        // Clamping puts the last sample exactly on the end, which also makes the equality test
        // below reliable. With a step of 0.05 and an end at 0.12 the samples lie at 0, 0.05, 0.10
        // and 0.12.
        const float t = std::min(static_cast<float>(sample) * step, trackSpline.MaxT());
        const TrackSpline::Transform frame = trackSpline.Interpolate(t);
        const Vector3 halfWidth = frame.right * width / 2.0f;
        ribbon->vertices.insert(ribbon->vertices.end(), {frame.pos * scale - halfWidth, frame.pos * scale + halfWidth});
        ribbon->uv.insert(ribbon->uv.end(), {{0.5f, 0.0f}, {0.5f, 1.0f}});

        // Index of this sample's left vertex. Sample 1 has i = 2 and adds the triangles 1, 0, 3
        // and 3, 0, 2.
        const int i = 2 * sample;
        if (sample > 0) ribbon->triangles.insert(ribbon->triangles.end(), {i - 1, i - 2, i + 1, i + 1, i - 2, i});
        if (t == trackSpline.MaxT()) return ribbon;
    }
}

void MiniMap::Declare(Fields& fields) {
    fields.Require("trackMaterial", trackMaterial);
    fields.Require("startLineMaterial", startLineMaterial);
    fields.Add("scale", scale);
    fields.Add("trackWidth", trackWidth);
    fields.Add("sortingOrder", sortingOrder);
    fields.Add("renderQueue", renderQueue);
    fields.Add("screenWidth", screenWidth);
    fields.Add("screenHeight", screenHeight);
    fields.Add("maxAspect", maxAspect);
    fields.Add("renderToTexture", renderToTexture);
    fields.Add("targetUISprite", targetUISprite);
}

void MiniMap::GenerateFromTrack(const Template& track, const Camera& cam, const Camera& existingUICamera) {
    GenerateFromSpline(RaceTrack::CentreSplineOf(track), cam, existingUICamera);
}

// An empty spline still removes the old meshes, but builds nothing.
void MiniMap::GenerateFromSpline(const TrackSpline& centreSpline, const Camera& cam, const Camera& existingUICamera) {
    DestroyMeshes();
    if (centreSpline.nodes.empty()) return;

    AddRenderer(gameObject(), GenerateMeshLofted(RIBBON_STEP, centreSpline, scale, trackWidth), *trackMaterial,
                renderQueue);
    AddStartMarker(centreSpline);
    FitTo(cam);
    if (renderToTexture) RenderToTexture(existingUICamera);
}

void MiniMap::AddRenderer(GameObject& object, std::shared_ptr<const Mesh> mesh, const Material& material,
                          int queue) const {
    // The queue is set on a copy, because the material passed in is shared and must keep its own.
    auto queued = std::make_shared<Material>(material);
    queued->renderQueue = queue;
    const auto renderer = object.AddComponent<MeshRenderer>(std::move(mesh), std::move(queued));
    renderer->castShadows = renderer->receiveShadows = false;
    renderer->sortingOrder = sortingOrder + 1;
}

// The marker is a child of the map, so the scale and position that FitTo sets later carry it along
// with the ribbon. Its queue is one above the ribbon's.
void MiniMap::AddStartMarker(const TrackSpline& centreSpline) {
    GameObject& marker = *GameObject::Create(START_MARKER, &transform());
    AddRenderer(marker, MeshUtils::CreateQuadMesh(START_MARKER_SIZE, START_MARKER_SIZE), *startLineMaterial,
                renderQueue + 1);
    const TrackSpline::Transform start = centreSpline.Interpolate(0.0f);
    marker.transform().SetLocalPosition(start.pos * scale + Vector3::UP * START_MARKER_HEIGHT);
    // Without its vertical part the direction keeps the marker level, even where the track starts
    // on a slope.
    marker.transform().SetLocalRotation(Quaternion::LookRotation(start.at.WithY(0.0f)));
}

void MiniMap::FitTo(const Camera& cam) {
    const MeshRenderer& ribbon = *GetComponent<MeshRenderer>();
    const Vector3 size = ribbon.bounds().size();
    // An orthographic size is half the height of the view. With size 1, aspect 1.5 and a ribbon of
    // 200 by 100, the defaults give min(1.5 / 200, 2 / 100) = 0.0075: the ribbon becomes 1.5 wide,
    // half of the view's 3.
    const float fit = cam.orthographicSize *
                      std::min(std::min(cam.aspect(), maxAspect) * screenWidth / size.x, screenHeight / size.y);
    // The bounds were measured with the present scale in them, so multiplying also works when the
    // map is generated again.
    transform().SetLocalScale(transform().localScale() * fit);
    // Reads the bounds anew, after scaling, and moves their centre to the origin, where the camera
    // looks.
    transform().SetPosition(transform().position() - ribbon.bounds().center());
}

// Once DestroyTextures has cleared the target, a change of screen size does not bring the picture
// back.
void MiniMap::LateUpdate() {
    // A picture taken for another screen would be stretched over this one, blurred or squashed, so it is taken again.
    if (renderCam && renderCam->targetTexture && picturedFor && Screen::size() != picturedScreenSize)
        RenderToTexture(*picturedFor);
}

// Replaces the camera and the picture together. Needs the meshes in their final place and
// targetUISprite set.
void MiniMap::RenderToTexture(const Camera& existingUICamera) {
    DestroyRenderCam();
    picturedFor = &existingUICamera;
    picturedScreenSize = Screen::size();
    const int layer = Layers::Named("Minimap");
    gameObject().SetLayerRecursively(layer);
    renderCam = CreateRenderCam(existingUICamera, layer);

    // Only the middle of the screen, where the map lies, is pictured: a picture of the whole screen, clear almost
    // everywhere, would be one more layer over every pixel of each frame that shows it.
    const int fullWidth = Math::RoundToInt(renderCam->pixelWidth());
    const int fullHeight = Math::RoundToInt(renderCam->pixelHeight());
    const Vector2 share = ShareOfView(existingUICamera);
    const int width = CroppedSide(fullWidth, share.x), height = CroppedSide(fullHeight, share.y);
    // The view shrinks by the same ratio as the picture, so a pixel covers as much of the world as
    // before. At 274 of 1080 pixels the size is multiplied by about 0.254, and the sprite below
    // takes the same part of the canvas.
    renderCam->orthographicSize *= static_cast<float>(height) / static_cast<float>(fullHeight);
    renderCam->targetTexture = std::make_shared<RenderTexture>(width, height);
    renderCam->Render();

    targetUISprite->image = renderCam->targetTexture;
    targetUISprite->depth = SPRITE_DEPTH;
    targetUISprite->size = Scale(Canvas::Size(), {static_cast<float>(width) / static_cast<float>(fullWidth),
                                                  static_cast<float>(height) / static_cast<float>(fullHeight)});
    targetUISprite->gameObject().SetActive(true);
}

Vector2 MiniMap::ShareOfView(const Camera& camera) const {
    Vector2 share;
    for (const auto& renderer : gameObject().GetComponentsInChildren<MeshRenderer>()) {
        const Bounds bounds = renderer->bounds();
        // The bits of `corner` choose between min and max on x, y and z: 5 is max x, min y, max z.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                                corner & 4 ? bounds.max.z : bounds.min.z};
            const Vector3 place = camera.WorldToViewportPoint(point);
            // Viewport coordinates run from 0 to 1, so this is the distance from the middle, 0
            // there and 1 at an edge. Both 0.25 and 0.75 give 0.5. Taking the largest keeps the
            // box symmetrical about the middle.
            share.x = std::max(share.x, std::abs(2.0f * place.x - 1.0f));
            share.y = std::max(share.y, std::abs(2.0f * place.y - 1.0f));
        }
    }
    return {std::min(share.x, 1.0f), std::min(share.y, 1.0f)};
}

// Immediate, because GenerateFromSpline adds a new ribbon in the same call and FitTo looks it up
// by type: an old one still in place could be measured instead.
void MiniMap::DestroyMeshes() {
    if (const auto ribbon = GetComponent<MeshRenderer>()) ribbon->DestroyImmediate();
    if (const auto marker = transform().Find(START_MARKER)) marker->gameObject().DestroyImmediate();
}

// Lets go of the picture on both the camera and the sprite, but keeps the camera itself.
void MiniMap::DestroyTextures() {
    if (renderCam) renderCam->targetTexture = nullptr;
    if (!targetUISprite) return;
    targetUISprite->image = nullptr;
    targetUISprite->gameObject().SetActive(false);
}

void MiniMap::DestroyRenderCam() {
    if (renderCam) renderCam->gameObject().DestroyImmediate();
}
