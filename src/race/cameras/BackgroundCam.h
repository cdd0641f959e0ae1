#pragma once

#include "race/cameras/ChaseCam.h"

/// Keeps a camera below the chase camera seeing exactly what that one sees.
class BackgroundCam : public Component {
public:
    void UpdateCamera();

private:
    void Start() override;
    void FixedUpdate() override { UpdateIn(ChaseCam::UpdateType::Fixed); }
    void LateUpdate() override { UpdateIn(ChaseCam::UpdateType::Late); }
    void UpdateIn(ChaseCam::UpdateType step);

    Handle<ChaseCam> chaseCam;
    Handle<Camera> sourceCam, backgroundCam;
};
