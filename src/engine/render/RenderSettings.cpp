/*
 * Holds the one shared instance, built on the first call to Current.
 */
#include "engine/render/RenderSettings.h"

RenderSettings& RenderSettings::Current() {
    static RenderSettings current;
    return current;
}
