#include "karts/animation/UVAnimation.h"

#include "engine/assets/Fields.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Time.h"

void UVAnimation::Declare(Fields& fields) {
    fields.Require("target", target);
    fields.Add("scrollSpeed_X", scrollSpeed_X);
    fields.Add("scrollSpeed_Y", scrollSpeed_Y);
}

void UVAnimation::Update() {
    // Whole turns are dropped, or after an hour's play a float would be too coarse to scroll smoothly.
    const auto offset = [](float speed) { return static_cast<float>(std::fmod(Time::time() * speed, 1.0)); };
    if (target) target->OwnMaterial().textureOffset = {offset(scrollSpeed_X), offset(scrollSpeed_Y)};
}
