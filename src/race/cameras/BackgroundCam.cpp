/*
 * Copies the chase camera's field of view and clip planes onto its own camera, in the same update
 * step that the chase camera uses.
 */
#include "race/cameras/BackgroundCam.h"

#include "engine/render/Camera.h"

void BackgroundCam::Start() {
    chaseCam = gameObject().GetComponentInParent<ChaseCam>();
    sourceCam = chaseCam->cam;
    backgroundCam = GetComponent<Camera>();
    // Set once, so from here on the parent alone moves this camera.
    transform().SetLocalPosition(Vector3::ZERO);
    UpdateCamera();
}

void BackgroundCam::UpdateIn(ChaseCam::UpdateType step) {
    if (chaseCam && chaseCam->updateType == step) UpdateCamera();
}

void BackgroundCam::UpdateCamera() {
    backgroundCam->fieldOfView = sourceCam->fieldOfView;
    backgroundCam->nearClipPlane = sourceCam->nearClipPlane;
    backgroundCam->farClipPlane = sourceCam->farClipPlane;
}
