#pragma once

#include "race/powerups/PowerupBase.h"

// Kinds that can be carried and fired, and play their sound, but do nothing to any kart. No round places them.

class Shield : public PowerupBase {
public:
    [[nodiscard]] std::string_view PowerupType() const override { return "Shield"; }
};

class Spanner : public PowerupBase {
public:
    [[nodiscard]] std::string_view PowerupType() const override { return "Spanner"; }
};

class SmokeScreen : public PowerupBase {
public:
    [[nodiscard]] std::string_view PowerupType() const override { return "SmokeScreen"; }
};

class PickupRandom : public PowerupBase {
public:
    [[nodiscard]] std::string_view PowerupType() const override { return "Random"; }
};
