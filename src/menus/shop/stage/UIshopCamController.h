#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Camera;
class Follow;

/// The garage's camera rig. It stands at a view for each of the shop's tabs, and wanders gently in the start menu's.
class UIshopCamController : public Component {
public:
    enum class View { Driver, Kart, KartCloseUp, OnSale, StartMenu };

    void Declare(Fields& fields) override;

    /// The start menu's view is always cut to.
    void SwitchTo(View view, bool animated);

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void StartFloatingCamAnim(const Transform& startPos);
    void FloatingCamTargetLoop();
    void KillTweens() { tween.Kill(); }
    void AnimateTo(const Transform& pos);
    void JumpTo(const Transform& pos);

    std::array<Handle<Transform>, 5> positions;  ///< by view
    Handle<Transform> floatingCamTarget;         ///< the point that wanders; the rig trails it
    Handle<Follow> followCam;
    Handle<Camera> cam;
    float fieldOfView = 0.0f;        ///< degrees, at 16:9 and wider
    float narrowFieldOfView = 0.0f;  ///< at 4:3, where the panels leave less room; a taller screen sees as wide

    Tween tween;  ///< the wandering point's move
    Vector3 floatingCamStartPos;
};
