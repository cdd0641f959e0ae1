/*
 * Creates a mirrored camera from a template and hangs it on the given transform. Being a child, it
 * moves with the kart and needs no update of its own.
 */
#include "race/cameras/RearViewCamera.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/loading/Template.h"
#include "ui/UImanager.h"

Handle<RearViewCamera> RearViewCamera::CreateFromResource(Transform& attach) {
    const Handle<GameObject> object = Instantiate("Cameras/Rear View Camera");
    if (!object) return {};
    object->SetActive(true);
    const auto mirror = object->GetComponent<RearViewCamera>();
    mirror->Initialise(attach);
    return mirror;
}

void RearViewCamera::Declare(Fields& fields) {
    fields.Add("offset", offset);
    fields.Add("lookDir", lookDir);
}

void RearViewCamera::Initialise(Transform& attach) {
    const Handle<Camera> cam = GetComponent<Camera>();
    cam->mirrored = true;
    // Or the mirror would show through the pause panel.
    if (const auto ui = UImanager::Instance()) ui->ApplyOverlayCamTo(cam);

    // Attached first, because the position and rotation set below are local to this parent.
    transform().SetParent(&attach, false);
    transform().SetLocalPosition(offset);
    transform().SetLocalRotation(Quaternion::LookRotation(lookDir));
}
