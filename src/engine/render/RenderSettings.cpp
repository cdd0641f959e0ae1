#include "engine/render/RenderSettings.h"

#include "engine/render/resources/Material.h"

RenderSettings& RenderSettings::Current() {
    static RenderSettings current;
    return current;
}
