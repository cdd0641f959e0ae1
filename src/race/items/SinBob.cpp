/*
 * Moves and turns its object by one growing phase, working from the pose stored at the start.
 */
#include "race/items/SinBob.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"

void SinBob::Declare(Fields& fields) {
    fields.Add("rate", rate);
    fields.Add("amplitude", amplitude);
    fields.Add("spin", spin);
}

void SinBob::Start() {
    startHeight = transform().localPosition().y;
    startRotation = transform().localRotation();
}

void SinBob::Update() {
    refVal += Time::deltaTime() * rate;
    // Set from startHeight, not added to the last height, so no error builds up: 1 ± 0.5 stays
    // within 0.5 and 1.5.
    transform().SetLocalPosition(transform().localPosition().WithY(startHeight + std::sin(refVal) * amplitude));
    if (spin != 0.0f) transform().SetLocalRotation(startRotation * Quaternion::AngleAxis(refVal * spin, Vector3::UP));
}
