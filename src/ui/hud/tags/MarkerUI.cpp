/*
 * Creates drivers' name tags, then places, scales, fades or hides them in each late update.
 * Creation from a player's profile may first wait in a routine for a photo. `Create` attaches a
 * `MarkerTarget` to the driver's renderer, which reports when the scene camera starts and stops
 * drawing it, and that state chooses between a place over the driver and one at the edge of the
 * view. Placement sets `Depth` and must come before `UpdateVisibility`, whose range, label, scale
 * and opacity depend on it. `MarkerManager` sorts the tags by the same value.
 */
#include "ui/hud/tags/MarkerUI.h"

#include "core/GameManager.h"
#include "core/catalogue/drivers/DriverData.h"
#include "core/profile/PlayerInfo.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/loading/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/canvas/Canvas.h"
#include "race/Racer.h"
#include "services/friends/SocialFriends.h"
#include "services/game_services/GameServices.h"
#include "track/util/TransformExtensions.h"
#include "ui/hud/tags/MarkerManager.h"
#include "ui/hud/tags/MarkerTarget.h"

namespace {

// Ten waits of half a second between at most eleven reads of the photo, 5 s in all.
constexpr int PHOTO_RETRIES = 10;
constexpr float PHOTO_RETRY_SECONDS = 0.5f;

constexpr float PORTRAIT_WIDTH = 170.0f;  ///< canvas units

// Metres.
constexpr float JUST_INSIDE_VIEW = 0.01f;
constexpr float NEAREST_BORDER_DEPTH = 0.01f;
constexpr float FARTHEST_BORDER_MARGIN = 0.1f;

/// Where a ray from inside the view leaves it.
std::optional<Vector3> ExitPoint(const Ray& ray, const Frustum& view) {
    std::optional<Vector3> exit;
    float nearest = HUGE_VALF;
    for (const Plane& side : view.planes) {
        const std::optional<float> distance = side.Intersect(ray);
        // Planes at or behind the start do not count. Of planes met at -2, 5 and 9 m, the one at 5
        // is where the ray leaves the view.
        if (!distance || *distance <= 0.0f || *distance >= nearest) continue;
        nearest = *distance;
        exit = ray.GetPoint(nearest) + side.normal * JUST_INSIDE_VIEW;
    }
    return exit;
}

/// The player's entry in the friends cache, provided that it has a photo.
const SocialFriends::PlayerData* FindProfile(const std::string& playerId) {
    if (playerId.empty() || !SocialFriends::initialized) {
        Log::Info("GameCenter ID is empty!");
        return nullptr;
    }
    const auto& cache = SocialFriends::playerCache;
    const auto found = std::ranges::find(cache, playerId, &SocialFriends::PlayerData::playerId);
    if (found == cache.end()) {
        Log::Info("No cached player found, {}",
                  GameServices::IsAuthenticated() ? "requesting..." : "no gamecenter, returning null...");
        return nullptr;
    }
    Log::Info("Cached player found for \"{}\"", playerId);
    const bool hasPhoto = found->hasProfilePhoto();
    Log::Info("Cached player {} profile photo!", hasPhoto ? "has" : "does not have");
    return hasPhoto ? &*found : nullptr;
}

// The parameters are taken by value, so that the routine still owns them after a wait, when its
// caller has long returned.
Routine CreateMarkerWhenProfileInfoAvailable(std::shared_ptr<PlayerInfo> player, int labelIndex,
                                             Handle<Transform> target, Handle<Transform> parent,
                                             Handle<Camera> sceneCamera, MarkerUI::Completion OnComplete) {
    std::shared_ptr<const Texture> photo;
    // Each pass looks the profile up again, because a pointer into the cache might not outlast the
    // wait below. Without a profile the loop ends at once, and the tag goes ahead with the
    // player's present name and the helmet.
    for (int retries = 0; const auto* profile = FindProfile(player->gameCenterID); ++retries) {
        if (!profile->alias.empty()) player->name = profile->alias;
        photo = profile->profilePhoto();
        if (photo || retries == PHOTO_RETRIES) break;
        // The file may still be being written.
        co_await WaitForSeconds{PHOTO_RETRY_SECONDS};
    }

    const auto driver = player->RemoteDriver();
    // The parent is checked only now, as it may have been destroyed during the waits.
    if (!driver || !parent) co_return;
    const auto helmet = driver->SelectedHelmet();
    const auto marker = MarkerUI::Create(target, *parent, Racer::GetSanitizedName(player->name, player->IsLocal),
                                         helmet ? helmet->iconSprite : nullptr, photo, sceneCamera);
    if (marker) Invoke(OnComplete, *marker, labelIndex);
}

}  // namespace

void MarkerUI::CreateMarkerFromGameCenter(std::shared_ptr<PlayerInfo> player, int labelIndex, Handle<Transform> target,
                                          Handle<Transform> parent, Handle<Camera> sceneCamera, Completion OnComplete) {
    // No tag exists yet that could run the routine, so the game manager runs it.
    GameManager::Instance()->StartRoutine(CreateMarkerWhenProfileInfoAvailable(
        std::move(player), labelIndex, target, parent, sceneCamera, std::move(OnComplete)));
}

Handle<MarkerUI> MarkerUI::Create(const Handle<Transform>& target, Transform& parent, std::string_view name,
                                  std::shared_ptr<const Texture> helmetIcon,
                                  std::shared_ptr<const Texture> portraitTexture, Handle<Camera> sceneCamera) {
    const Handle<GameObject> object = Instantiate("Marker Template", &parent);
    if (!object) {
        Log::Warning("Marker template not found!");
        return {};
    }
    const auto marker = object->GetComponent<MarkerUI>();
    marker->Initialise(name, std::move(helmetIcon), std::move(portraitTexture), sceneCamera);
    // Without a target, or without a renderer under it, `Target` stays empty and `LateUpdate` does
    // not move the tag.
    if (const auto renderer = target ? target->gameObject().GetComponentInChildren<Renderer>() : nullptr) {
        marker->Target = renderer->gameObject().AddComponent<MarkerTarget>();
        marker->Target->Initialise(marker, sceneCamera);
    }
    // Nothing takes the entry out again when the tag is destroyed; the manager erases handles that
    // have become empty.
    MarkerManager::AllMarkers.push_back(marker);
    return marker;
}

void MarkerUI::Declare(Fields& fields) {
    fields.Add("yOffsetScreen", yOffsetScreen);
    fields.Add("yOffsetWorld", yOffsetWorld);
    fields.Add("maxDist", maxDist);
    fields.Add("scaleMinDist", scaleMinDist);
    fields.Add("alphaMinDist", alphaMinDist);
    fields.Add("scaleAtMaxDist", scaleAtMaxDist);
    fields.Add("maxDistForLabel", maxDistForLabel);
    fields.Add("useWorldDistances", useWorldDistances);
    fields.Add("showOffScreen", showOffScreen);
    fields.Add("offScreenRange", offScreenRange);
    fields.Require("nameLabel", nameLabel);
    fields.Require("portraitTex", portraitTex);
    fields.Require("portraitSprite", portraitSprite);
    fields.Require("panel", panel);
}

void MarkerUI::Initialise(std::string_view name, std::shared_ptr<const Texture> icon,
                          std::shared_ptr<const Texture> tex, Handle<Camera> sceneCamera) {
    nameLabel->SetText(name);
    SceneCamera = std::move(sceneCamera);
    // With neither picture, the portrait widgets stay as the template has them.
    if (!tex && !icon) return;
    // Both opacities depend on `tex`, so they are set before the move below empties it.
    portraitTex->SetAlpha(tex ? 1.0f : 0.0f);
    portraitSprite->SetAlpha(tex ? 0.0f : 1.0f);
    portraitTex->image = std::move(tex);
    portraitSprite->image = std::move(icon);
}

void MarkerUI::OnDestroy() {
    // This component sits on the driver's renderer and not under the tag, so it would outlive the
    // tag.
    if (Target) Target->DestroyImmediate();
}

void MarkerUI::Show() {
    Hidden = false;
    UpdateVisibility();
}

void MarkerUI::Hide() {
    Hidden = true;
    UpdateVisibility();
}

void MarkerUI::OnEnteredScreen() {
    OnScreen = true;
    OnBorder = false;
    UpdateVisibility();
}

void MarkerUI::OnExitedScreen() {
    OnScreen = false;
    UpdateVisibility();
}

void MarkerUI::LateUpdate() {
    if (Target && SceneCamera) {
        following = true;
        if (!Hidden) OnScreen ? PlaceOverTarget() : PlaceOnBorder();
    } else if (following) {
        // The driver has left the race, and must not leave a tag hanging in the air.
        OnScreen = false;
    }
    UpdateVisibility();
}

void MarkerUI::PlaceOverTarget() {
    const Vector3 target = Target->transform().position();
    const float cameraDistance = Overlay(target + Vector3::UP * yOffsetWorld, yOffsetScreen);
    const Handle<Transform>& player = MarkerManager::LocalPlayer;
    // The distance to the kart is a straight line from the target itself; the camera's is the
    // depth of the raised point in front of it.
    Depth = useWorldDistances && player ? Distance(target, player->position()) : cameraDistance;
}

void MarkerUI::PlaceOnBorder() {
    // Each early return leaves `OnBorder` false, as the last `UpdateVisibility` left it, so the
    // tag is hidden in this frame.
    if (!showOffScreen || !MarkerManager::LocalPlayer) return;
    const Vector3 player = MarkerManager::LocalPlayer->position();
    const Vector3 toTarget = Target->transform().position() - player;
    const float distance = toTarget.Magnitude();
    const std::optional<Frustum>& view = MarkerManager::GetFrustumPlanes();
    if (distance >= offScreenRange || !view) return;

    // The ray runs from the local kart towards the driver, so the tag shows which way the driver
    // lies. The edge is that of the main camera's view, while `Overlay` projects through
    // `SceneCamera`, so the two have to agree.
    const std::optional<Vector3> edge = ExitPoint({player, toTarget.Normalized()}, *view);
    if (!edge) return;
    OnBorder = true;
    Overlay(*edge, 0.0f);
    // Centred on the very edge, half of the portrait would be cut off.
    const float reach = (Canvas::Size().x - PORTRAIT_WIDTH) / Canvas::Size().y;
    // On a canvas of 1280 by 720, half the width is 1.78 in a space 2 high and half the portrait
    // is 0.24, so x stays within 1.54 of the centre.
    TransformExtensions::SetPositionX(transform(), Math::Clamp(transform().position().x, -reach, reach));
    // Stretches the off-screen range over `maxDist`, so that tags at the edge shrink and fade too:
    // with a range of 100 and a `maxDist` of 50, a driver 60 m away counts as 30. The clamp, here
    // to 0.01..49.9, keeps the result inside the strict limits of `UpdateVisibility`.
    Depth = Math::Clamp(distance / offScreenRange * maxDist, NEAREST_BORDER_DEPTH, maxDist - FARTHEST_BORDER_MARGIN);
}

float MarkerUI::Overlay(Vector3 worldPoint, float raise) {
    // Viewport coordinates are the common ground of the two cameras: the scene camera turns the
    // point into them, and the canvas camera turns them into a place in the interface.
    const Vector3 viewport = SceneCamera->WorldToViewportPoint(worldPoint);
    const Vector3 onCanvas = Canvas::Instance()->camera->ViewportToWorldPoint(viewport);
    transform().SetPosition({onCanvas.x, onCanvas.y + raise, transform().position().z});
    return viewport.z;
}

void MarkerUI::UpdateVisibility() {
    // `Depth` starts at 0, which keeps a new tag hidden until it has been placed or given a
    // distance.
    const bool visible = (OnScreen || OnBorder) && !Hidden && Depth > 0.0f && Depth < maxDist;
    // Used up by each call, so `PlaceOnBorder` has to pin the tag anew in each frame.
    OnBorder = false;
    SetElementVisibility(visible, visible && OnScreen && Depth < maxDistForLabel);
    if (!visible) return;

    if (Depth > scaleMinDist) {
        // With the default distances, a `Depth` of 32.5 is halfway from 15 to 50 and gives a scale
        // of 0.75.
        const float scale = Math::Lerp(1.0f, scaleAtMaxDist, Math::InverseLerp(scaleMinDist, maxDist, Depth));
        transform().SetLocalScale({scale, scale, 1.0f});
    }
    // By default a `Depth` of 35 is halfway from 20 to 50 and gives an opacity of 0.5.
    if (Depth > alphaMinDist) panel->SetAlpha(1.0f - Math::InverseLerp(alphaMinDist, maxDist, Depth));
}

// Switches the children and not the tag's own object, whose `LateUpdate` must go on running to
// show it again. The label is told apart only as a direct child of the tag.
void MarkerUI::SetElementVisibility(bool visible, bool labelVisible) const {
    for (const Transform* child : transform().children()) {
        child->gameObject().SetActive(visible && (labelVisible || child != &nameLabel->transform()));
    }
}
