#pragma once

#include "engine/scene/Component.h"

struct Material;

/// Gives the renderer beside it another material when the scene's sky is dark, which is how windows light up. A
/// renderer that has no material by day, such as a lamp's glow or the stars, shows only at night.
class NightMaterial : public Component {
public:
    void Declare(Fields& fields) override;

    std::shared_ptr<const Material> material;

private:
    void Start() override;
};
