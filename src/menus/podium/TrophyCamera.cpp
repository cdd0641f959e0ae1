/*
 * Runs the podium's camera: it plays one of two intro clips, passes the clip's end event on to the
 * scene manager, and refits the field of view to the screen's shape in LateUpdate.
 */
#include "menus/podium/TrophyCamera.h"

#include "engine/animation/Animation.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "menus/podium/TrophySceneManager.h"
#include "ui/UImanager.h"

void TrophyCamera::Declare(Fields& fields) {
    fields.Require("camera", camera);
    fields.Require("animation", animation);
    fields.Add("framedForAspect", framedForAspect);
}

void TrophyCamera::OnCreate() {
    // Taken before LateUpdate starts to overwrite the camera's value, so that later frames are
    // worked out from the framed angle and not from the previous result.
    fieldOfView = camera->fieldOfView;
    if (const auto ui = UImanager::Instance()) ui->ApplyOverlayCamTo(camera);
    animation->onEvent.Subscribe(this, [this](const std::string& event) {
        if (event == "OnIntroFinished") OnIntroFinished();
    });
}

void TrophyCamera::OnIntroFinished() const {
    if (manager) manager->OnIntroFinished();
}

void TrophyCamera::Start() {
    animation->Play(online ? "OnlineIntro" : "Intro");
}

void TrophyCamera::LateUpdate() {
    camera->fieldOfView = Camera::FieldOfViewKeepingWidth(fieldOfView, framedForAspect, camera->aspect());
}
