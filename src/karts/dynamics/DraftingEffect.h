#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// The slipstream behind a remote kart: points dropped as it drives, each fading with age.
class DraftingEffect : public Component {
public:
    void Declare(Fields& fields) override;

    /// 1 on the freshest part of the wake, 0 outside it. `position` is in world space.
    [[nodiscard]] float GetNormalizedDraftAmount(Vector3 position) const;

    float PointInterval = 0.08f;  ///< seconds
    float MaxLifetime = 0.8f;     ///< seconds
    float forwardOffset = -1.0f;  ///< metres along the kart's forward axis
    float wakeWidth = 4.0f;       ///< metres

private:
    static constexpr std::size_t MaxPoints = 16;

    struct DraftPoint {
        Vector3 pos;
        double dropTime;  ///< game time

        [[nodiscard]] float Age() const;
    };

    void OnCreate() override { points.reserve(MaxPoints); }
    void Update() override;

    std::vector<DraftPoint> points;  ///< oldest first
    float masterRadius = 0.0f;       ///< the longest that the wake has been, metres
};
