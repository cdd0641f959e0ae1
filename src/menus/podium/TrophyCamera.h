#pragma once

#include "engine/scene/Component.h"

class Animation;
class Camera;
class TrophySceneManager;

/// Films the podium. It plays the clip "Intro", or "OnlineIntro", whose event "OnIntroFinished" it passes on.
class TrophyCamera final : public Component {
public:
    void Declare(Fields& fields) override;

    /// Chooses the intro; call it before the first frame.
    void SetMultiplayer(bool isMultiplayer) { online = isMultiplayer; }

    Handle<Camera> camera;
    Handle<TrophySceneManager> manager;

private:
    void OnCreate() override;
    void Start() override;
    void LateUpdate() override;

    void OnIntroFinished() const;

    Handle<Animation> animation;
    float framedForAspect = 1.0f;  ///< a narrower screen sees as far to the sides as this one does
    float fieldOfView = 0.0f;      ///< as framed, degrees
    bool online = false;
};
