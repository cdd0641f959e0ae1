/*
 * Passes its object's Camera to UImanager at each enabling, if one exists.
 */
#include "menus/ModeMenuBaseCam.h"

#include "engine/render/Camera.h"
#include "ui/UImanager.h"

void ModeMenuBaseCam::OnEnable() {
    if (const auto ui = UImanager::Instance()) ui->ApplyOverlayCamTo(GetComponent<Camera>());
}
