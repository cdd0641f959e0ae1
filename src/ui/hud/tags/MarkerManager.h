#pragma once

#include <optional>
#include <vector>

#include "engine/render/Frustum.h"
#include "engine/scene/Component.h"

class MarkerUI;

/// Draws nearer name tags over farther ones. Every scene that shows tags has one.
class MarkerManager : public Component {
public:
    static inline std::vector<Handle<MarkerUI>> AllMarkers;
    static inline Handle<Transform> LocalPlayer;  ///< the kart from which tags measure their distances

    /// What the main camera sees, worked out once a frame; nothing without a main camera.
    [[nodiscard]] static const std::optional<Frustum>& GetFrustumPlanes();

private:
    void Update() override;

    static inline std::optional<Frustum> frustumPlanes;
};
