/*
 * Turns its object along the camera's own direction each frame; a main camera adopted here takes
 * effect next frame.
 */
#include "menus/podium/FaceCamera.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"

void FaceCamera::Declare(Fields& fields) {
    fields.Add("cam", cam);
}

void FaceCamera::LateUpdate() {
    if (cam) {
        transform().LookAlong(cam->forward());
    } else if (const auto main = Camera::Main()) {
        cam = &main->transform();
    }
}
