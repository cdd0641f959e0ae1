#pragma once

#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"

/// Lets content choose the `RenderSettings`: its fields become the current ones whenever it is enabled.
class Atmosphere : public Component {
public:
    void Declare(Fields& fields) override { settings.Declare(fields); }

    RenderSettings settings;

private:
    void OnEnable() override { RenderSettings::Current() = settings; }
};
