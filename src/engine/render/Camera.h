#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Frustum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

class RenderTexture;

/// Draws what lies along its object's forward axis, every frame while it is enabled.
/// Screen points are pixels from the lower left corner and viewport points fractions of the camera's own picture;
/// the z of either is the distance in front of the camera.
class Camera : public Component {
public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

    void Declare(Fields& fields) override;

    float fieldOfView = 60.0f;  ///< vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;  ///< half the height of the view, metres
    float nearClipPlane = 0.3f;     ///< metres in front of the camera
    float farClipPlane = 1000.0f;   ///< metres in front of the camera

    ClearFlags clearFlags = ClearFlags::Skybox;  ///< without a skybox, as `SolidColor`
    Color backgroundColor = Color::BLACK;
    LayerMask cullingMask;
    float depth = 0.0f;                 ///< lower draws earlier; cameras with a target texture draw before all others
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  ///< the viewport, in fractions of the target
    std::shared_ptr<RenderTexture> targetTexture;  ///< null for the screen
    bool mirrored = false;                         ///< left to right, faces still the right way round
    bool isMain = false;

    /// Edges are smoothed on a GPU at the highest quality. Set this to pay for it otherwise too: showrooms can, races
    /// not.
    bool alwaysAntialias = false;

    /// An overlay keeps the picture under it. It draws once a frame, straight after the last camera on the screen that
    /// has it in its stack, or last of all when none has.
    bool isOverlay = false;
    /// Adding one twice changes nothing.
    void AddOverlay(const Handle<Camera>& overlay);
    [[nodiscard]] const std::vector<Handle<Camera>>& overlayStack() const { return overlays; }

    /// The first enabled camera with `isMain`; empty when there is none.
    [[nodiscard]] static Handle<Camera> Main();
    /// The same, in the order in which they draw.
    [[nodiscard]] static std::vector<Camera*> InDrawingOrder();

    /// Draws into `targetTexture` now, enabled or not.
    void Render();

    [[nodiscard]] bool ClearsColor() const { return !isOverlay && clearFlags <= ClearFlags::SolidColor; }
    [[nodiscard]] bool ClearsDepth() const { return clearFlags != ClearFlags::Nothing; }

    [[nodiscard]] Rect pixelRect() const;
    [[nodiscard]] float pixelWidth() const { return pixelRect().width; }
    [[nodiscard]] float pixelHeight() const { return pixelRect().height; }
    [[nodiscard]] float aspect() const;

    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;

    /// How it moved over the last frame, m/s: rain streaks past a camera that races through it.
    [[nodiscard]] Vector3 velocity() const { return velocity_; }

    /// The object's scale plays no part.
    [[nodiscard]] Matrix4 WorldToClip() const;
    [[nodiscard]] Frustum frustum() const { return Frustum::Of(WorldToClip()); }
    /// Half the width and height of the view at a distance.
    [[nodiscard]] Vector2 HalfViewAt(float distance) const;

    /// The vertical field of view, degrees, with which a screen of `aspect` sees as far to the sides as one of
    /// `framedForAspect` does with `fieldOfView`; a wider screen keeps `fieldOfView`.
    [[nodiscard]] static float FieldOfViewKeepingWidth(float fieldOfView, float framedForAspect, float aspect);

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    std::vector<Handle<Camera>> overlays;
    std::optional<Vector3> lastPosition;
    Vector3 velocity_;
};
