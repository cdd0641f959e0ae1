/*
 * Places the shop's camera at one of five fixed views, by a cut or a one-second glide, and fits
 * its field of view to the screen in each frame. The start menu's view instead cuts to its place
 * and then trails a point that drifts around it in an endless chain of tweens. Two sets of tweens
 * are therefore in play, those on the rig itself and the one on the drifting point, and SwitchTo
 * stops both before it starts anything new.
 */
#include "menus/shop/stage/UIshopCamController.h"

#include "engine/assets/Fields.h"
#include "engine/math/GlobalRandom.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "menus/shop/stage/Follow.h"
#include "ui/UImanager.h"

namespace {

constexpr float NARROW_ASPECT = 4.0f / 3.0f;
constexpr float WIDE_ASPECT = 16.0f / 9.0f;
constexpr float GLIDE_SECONDS = 1.0f;
constexpr float DRIFT_SECONDS = 2.5f;
constexpr Vector3 DRIFT_REACH{0.15f, 0.075f, 0.0f};  ///< metres

}  // namespace

void UIshopCamController::Declare(Fields& fields) {
    fields.Require("positions", positions);
    fields.Require("floatingCamTarget", floatingCamTarget);
    fields.Require("followCam", followCam);
    fields.Require("cam", cam);
    fields.Require("fieldOfView", fieldOfView);
    fields.Require("narrowFieldOfView", narrowFieldOfView);
}

void UIshopCamController::OnEnable() {
    if (const auto ui = UImanager::Instance()) ui->ApplyOverlayCamTo(cam);
}

void UIshopCamController::OnDisable() {
    // The glide's tweens are not held in the tween member, so they are killed through the
    // transform they move.
    Tweens::Kill(transform());
    KillTweens();
}

void UIshopCamController::LateUpdate() {
    const float aspect = cam->aspect();
    // On a 3:2 screen this is (1.5 - 1.333) / 0.444 = 0.375, so the angle lies three eighths of
    // the way from the narrow to the wide setting.
    const float wideness = Math::InverseLerp(NARROW_ASPECT, WIDE_ASPECT, aspect);
    // The canvas keeps the width of a 4:3 screen on a taller one, so the stage does too and sees more above and
    // below, or the kart and the driver would swell behind the shop's panels.
    cam->fieldOfView =
        Camera::FieldOfViewKeepingWidth(Math::Lerp(narrowFieldOfView, fieldOfView, wideness), NARROW_ASPECT, aspect);
}

void UIshopCamController::SwitchTo(View view, bool animated) {
    // The positions must be listed in the order of the View enumerators, from Driver at 0 to
    // StartMenu at 4.
    const Transform& pos = *positions.at(static_cast<std::size_t>(view));
    KillTweens();
    Tweens::Kill(transform());
    if (view == View::StartMenu) return StartFloatingCamAnim(pos);
    // Left active, the follower would go on writing the rig's position against the glide or the
    // cut.
    followCam->Deactivate();
    animated ? AnimateTo(pos) : JumpTo(pos);
}

void UIshopCamController::StartFloatingCamAnim(const Transform& startPos) {
    // The jump comes before Activate, which takes the rig's current position as the start of its
    // journey.
    JumpTo(startPos);
    floatingCamStartPos = startPos.position();
    followCam->Activate();
    FloatingCamTargetLoop();
}

void UIshopCamController::FloatingCamTargetLoop() {
    // Measured from the fixed start and not from the last goal, so the drift cannot wander off. A
    // direction of (0.6, 0.8, 0) gives an offset of (0.09, 0.06, 0) metres.
    const Vector3 goal = floatingCamStartPos + Scale(GlobalRandom::stream.InsideUnitSphere().Normalized(), DRIFT_REACH);
    tween = Tweens::Move(*floatingCamTarget, goal, DRIFT_SECONDS).SetEase(Ease::InOutQuad).OnComplete([this] {
        FloatingCamTargetLoop();
    });
}

void UIshopCamController::AnimateTo(const Transform& pos) {
    Tweens::Move(transform(), pos.position(), GLIDE_SECONDS).SetEase(Ease::OutQuad);
    Tweens::Rotate(transform(), pos.eulerAngles(), GLIDE_SECONDS).SetEase(Ease::OutQuad);
}

void UIshopCamController::JumpTo(const Transform& pos) {
    transform().SetPosition(pos.position());
    transform().SetRotation(pos.rotation());
}
