#pragma once

#include <memory>
#include <optional>

#include "engine/math/Color.h"

struct Material;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

/// The air and the sky of the current scene. Loading a scene puts the defaults back.
struct RenderSettings {
    struct Surroundings {
        Color above, below;  ///< the horizon
    };

    [[nodiscard]] static RenderSettings& Current();

    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f};
    float fogDensity = 0.004f;                      ///< per metre
    FogMode fogMode = FogMode::ExponentialSquared;  ///< there are no fog distances, so `Linear` acts as `Exponential`
    /// 0..1: how white fallen snow turns whatever faces the sky, on materials that `holdsSnow`.
    float snowCover = 0.0f;

    /// The renderer shapes it: tinted by the sky from above, warmer and dimmer from below, and dimmed by a night sky.
    Color ambientLight{0.87f, 0.87f, 0.87f};
    std::shared_ptr<const Material> skybox;
    std::optional<Surroundings> surroundings;  ///< what a `ReflectionProbe` last saw
};
