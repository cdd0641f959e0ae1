/*
 * Keeps the list of enabled cameras, settles the order in which they draw, and converts between
 * world, viewport, screen and clip space. `OnEnable` and `OnDisable` maintain the list that `Main`
 * and `InDrawingOrder` read. The point conversions and `WorldToClip` all rest on `HalfViewAt`, so
 * that they agree on what is in view. `LateUpdate` measures the camera's speed apart from all
 * this.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/resources/RenderTexture.h"
#include "engine/scene/Time.h"

namespace {

constexpr float CUT_SPEED = 150.0f;  // m/s; a faster move is a cut to another view

// In the order of enabling, which decides between several main cameras and between cameras of
// equal depth. The pointers are raw, so a camera has to leave the list before it is destroyed.
std::vector<Camera*> enabledCameras;

/// Just past the last camera on the screen that stacks `overlay`; else the end.
auto PlaceOfOverlay(std::vector<Camera*>& cameras, const Camera* overlay) {
    const auto base = std::find_if(cameras.rbegin(), cameras.rend(), [overlay](const Camera* camera) {
        const auto& stack = camera->overlayStack();
        return !camera->targetTexture && std::find(stack.begin(), stack.end(), overlay) != stack.end();
    });
    if (base == cameras.rend()) return cameras.end();
    // `base.base()` is the place just after the camera found. Skipping the overlays already there
    // keeps them in depth order: with A, o1, B in the list, an o2 stacked on A goes between o1 and
    // B.
    return std::find_if(base.base(), cameras.end(), [](const Camera* camera) { return !camera->isOverlay; });
}

}  // namespace

void Camera::Declare(Fields& fields) {
    fields.Add("fieldOfView", fieldOfView);
    fields.Add("orthographic", orthographic);
    fields.Add("orthographicSize", orthographicSize);
    fields.Add("nearClipPlane", nearClipPlane);
    fields.Add("farClipPlane", farClipPlane);
    fields.Add("clearFlags", clearFlags);
    fields.Add("backgroundColor", backgroundColor);
    fields.Add("cullingMask", cullingMask);
    fields.Add("depth", depth);
    fields.Add("rect", rect);
    fields.Add("mirrored", mirrored);
    fields.Add("isMain", isMain);
    fields.Add("alwaysAntialias", alwaysAntialias);
    fields.Add("isOverlay", isOverlay);
    // `WorldToClip` divides by the distance between the planes, so they must not coincide.
    if (farClipPlane <= nearClipPlane) fields.Fail("has its farClipPlane no further than its nearClipPlane");
}

void Camera::AddOverlay(const Handle<Camera>& overlay) {
    if (std::ranges::find(overlays, overlay) == overlays.end()) overlays.push_back(overlay);
}

Handle<Camera> Camera::Main() {
    const auto found = std::ranges::find_if(enabledCameras, &Camera::isMain);
    return found == enabledCameras.end() ? nullptr : *found;
}

std::vector<Camera*> Camera::InDrawingOrder() {
    std::vector<Camera*> sorted = enabledCameras;
    // False sorts before true, so cameras with a target texture come first, then those on the
    // screen, then the overlays, each group by depth. Overlays must come last because
    // `PlaceOfOverlay` searches only the cameras already placed.
    std::ranges::stable_sort(sorted, {}, [](const Camera* camera) {
        return std::tuple(camera->isOverlay, camera->targetTexture == nullptr, camera->depth);
    });
    std::vector<Camera*> cameras;
    for (Camera* camera : sorted)
        cameras.insert(camera->isOverlay ? PlaceOfOverlay(cameras, camera) : cameras.end(), camera);
    return cameras;
}

void Camera::Render() {
    if (Graphics* graphics = Graphics::Current()) graphics->DrawCamera(*this);
}

Rect Camera::pixelRect() const {
    const Vector2 target =
        targetTexture ? Vector2{static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())}
                      : Screen::size();
    return {rect.x * target.x, rect.y * target.y, rect.width * target.x, rect.height * target.y};
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    // A target without height, such as an empty window, counts as square instead of dividing by
    // zero.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Vector2 Camera::HalfViewAt(float distance) const {
    // An orthographic view is equally large at every distance. A perspective one grows with it: 90
    // degrees at 10 m gives a half height of 10.
    const float half = orthographic ? orthographicSize : distance * std::tan(fieldOfView * Math::DEG_TO_RAD / 2);
    return {half * aspect(), half};
}

float Camera::FieldOfViewKeepingWidth(float fieldOfView, float framedForAspect, float aspect) {
    if (aspect >= framedForAspect) return fieldOfView;
    // The half width at distance 1 is held constant. For 60 degrees framed for 16:9 and shown at
    // 4:3, 0.577 * 1.778 / 1.333 is about 0.770, which makes about 75 degrees.
    const float halfHeight = std::tan(fieldOfView * Math::DEG_TO_RAD / 2) * framedForAspect / aspect;
    return 2 * std::atan(halfHeight) * Math::RAD_TO_DEG;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = transform().InverseTransformDirection(world - transform().position());
    const Vector2 half = HalfViewAt(local.z);
    // In perspective the view shrinks to nothing at distance 0, so the middle stands in for a
    // division by zero. Behind the camera the half view is negative and flips x and y, so callers
    // need z to tell such points apart.
    if (half.y == 0.0f) return {0.5f, 0.5f, local.z};
    return {0.5f + (mirrored ? -local.x : local.x) / half.x / 2, 0.5f + local.y / half.y / 2, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector2 half = HalfViewAt(viewport.z);
    const float x = (2 * viewport.x - 1) * half.x;
    const Vector3 local{mirrored ? -x : x, (2 * viewport.y - 1) * half.y, viewport.z};
    return transform().position() + transform().TransformDirection(local);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

void Camera::LateUpdate() {
    // While time stands still there is nothing to divide by, and the last velocity stays.
    if (Time::deltaTime() <= 0.0f) return;
    const Vector3 position = transform().position();
    const Vector3 measured = (position - lastPosition.value_or(position)) / Time::deltaTime();
    // A jump of 10 m in 1/60 s would be 600 m/s, so the earlier velocity is kept. The position is
    // stored all the same, and the next frame measures from the new place.
    if (measured.Magnitude() < CUT_SPEED) velocity_ = measured;
    lastPosition = position;
}

Matrix4 Camera::WorldToClip() const {
    const Vector2 half = HalfViewAt(1.0f);
    const float near = nearClipPlane, far = farClipPlane;
    Matrix4 projection;
    projection.m[0] = (mirrored ? -1.0f : 1.0f) / half.x;
    projection.m[5] = 1.0f / half.y;
    // Depth runs from -1 at the near plane to 1 at the far one. In perspective w is the distance
    // in front of the camera, so with planes at 1 and 3, z = 1 gives (2 - 3) / 1 = -1 and z = 3
    // gives (6 - 3) / 3 = 1.
    projection.m[10] = (orthographic ? 2.0f : far + near) / (far - near);
    projection.m[14] = -(orthographic ? far + near : 2.0f * far * near) / (far - near);
    projection.m[11] = orthographic ? 0.0f : 1.0f;
    projection.m[15] = orthographic ? 1.0f : 0.0f;

    const Quaternion undoTurn = transform().rotation().Inverse();
    // `TRS` turns before it moves, so the camera's negated position has to be turned as well.
    return projection * Matrix4::TRS(undoTurn * -transform().position(), undoTurn, Vector3::ONE);
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}
