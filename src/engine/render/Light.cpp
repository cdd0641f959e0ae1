/*
 * Keeps a list of enabled lights, oldest first, so that a search from its end meets the newest
 * first. OnEnable and OnDisable maintain the list, which holds plain pointers and owns no light.
 */
#include "engine/render/Light.h"

#include <ranges>

#include "engine/assets/Fields.h"

namespace {

std::vector<const Light*> enabledLights;

}  // namespace

void Light::Declare(Fields& fields) {
    fields.Add("color", color);
    fields.Add("intensity", intensity);
    fields.Add("shadows", shadows);
    fields.Add("shadowStrength", shadowStrength);
    fields.Add("cullingMask", cullingMask);
}

const Light* Light::ShiningOn(LayerMask layers) {
    for (const Light* light : std::views::reverse(enabledLights)) {
        // Masks are compared bit by bit: 0b0110 and 0b0100 share a layer, while 0b0110 and 0b1001
        // do not.
        if ((light->cullingMask.bits & layers.bits) != 0) return light;
    }
    return nullptr;
}

void Light::OnEnable() {
    enabledLights.push_back(this);
}

void Light::OnDisable() {
    std::erase(enabledLights, this);
}
