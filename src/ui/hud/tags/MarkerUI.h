#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/CoreFwd.h"
#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"

class Camera;
class MarkerTarget;

/// A name tag with a portrait, floating over a driver in a 3D view. It shrinks and fades with distance, and sticks to
/// the edge of the screen while its driver is out of view but near.
class MarkerUI : public Component {
public:
    using Completion = std::function<void(MarkerUI& marker, int labelIndex)>;

    /// Makes the tag of an online player, with their alias and photo if the friends cache has one. That is at once,
    /// or up to five seconds later while the photo cannot be read. Without a known driver or a `parent` there is no tag
    /// and no completion. `target` may be empty, for a tag that its owner places.
    static void CreateMarkerFromGameCenter(std::shared_ptr<PlayerInfo> player, int labelIndex, Handle<Transform> target,
                                           Handle<Transform> parent, Handle<Camera> sceneCamera, Completion OnComplete);
    /// Empty when the template is missing. A photo is shown in preference to the helmet.
    static Handle<MarkerUI> Create(const Handle<Transform>& target, Transform& parent, std::string_view name,
                                   std::shared_ptr<const Texture> helmetIcon,
                                   std::shared_ptr<const Texture> portraitTexture, Handle<Camera> sceneCamera);

    void Declare(Fields& fields) override;
    void Initialise(std::string_view name, std::shared_ptr<const Texture> icon, std::shared_ptr<const Texture> tex,
                    Handle<Camera> sceneCamera);

    void Show();
    void Hide();
    void OnEnteredScreen();
    void OnExitedScreen();
    void UpdateVisibility();
    void SetElementVisibility(bool visible, bool labelVisible) const;

    float yOffsetScreen = 0.0f;  ///< in the interface's world space, where the screen is 2 high
    float yOffsetWorld = 0.0f;   ///< metres above the target
    // Distances are compared with `Depth`.
    float maxDist = 50.0f;       ///< hidden from here on
    float scaleMinDist = 15.0f;  ///< shrinks from here on
    float alphaMinDist = 20.0f;  ///< fades from here on
    float scaleAtMaxDist = 0.5f;
    float maxDistForLabel = 10.0f;  ///< only the portrait from here on
    bool useWorldDistances = true;  ///< measure from the local player's kart, if there is one, instead of the camera
    bool showOffScreen = true;
    float offScreenRange = 50.0f;  ///< metres

    Handle<Label> nameLabel;
    Handle<Sprite> portraitTex;     ///< the photo
    Handle<Sprite> portraitSprite;  ///< the helmet
    Handle<Panel> panel;

    Handle<MarkerTarget> Target;
    Handle<Camera> SceneCamera;
    bool Hidden = false;
    bool OnScreen = false;  ///< the scene camera drew the target in the last frame
    bool OnBorder = false;  ///< pinned to the screen's edge in this frame
    float Depth = 0.0f;     ///< metres

private:
    /// Late, so that it sees the kart and the camera where they are drawn.
    void LateUpdate() override;
    void OnDestroy() override;

    void PlaceOverTarget();
    void PlaceOnBorder();
    /// Returns the point's distance in front of the scene camera.
    float Overlay(Vector3 worldPoint, float raise);

    bool following = false;  ///< it has had a target; a tag that never had one is placed by its owner
};
