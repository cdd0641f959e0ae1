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

    Handle<Animation> animation;
    bool online = false;
};
