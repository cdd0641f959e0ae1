#include "engine/render/RenderSettings.h"

#include "engine/assets/Fields.h"
#include "engine/render/resources/Material.h"

RenderSettings& RenderSettings::Current() {
    static RenderSettings current;
    return current;
}

void RenderSettings::Declare(Fields& fields) {
    fields.Add("fog", fog);
    fields.Add("fogColor", fogColor);
    fields.Add("fogDensity", fogDensity);
    fields.Add("fogMode", fogMode);
    fields.Add("ambientLight", ambientLight);
    fields.Add("skybox", skybox);
}
