#pragma once

#include <vector>

#include "engine/scene/Transform.h"

/// Shows what moves in physics steps between its last two poses, and puts the true pose back afterwards.
class Interpolator {
public:
    void Follow(Transform& transform, bool follow);
    void Reset(const Transform& transform);

    void BeforeStep();
    void AfterStep();
    /// `fraction` of the last step's motion is shown.
    void Apply(float fraction);
    void Restore();

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;

        [[nodiscard]] static Pose Of(const Transform& transform);
        void ApplyTo(Transform& transform) const;
        bool operator==(const Pose&) const = default;
    };

    struct Follower {
        Handle<Transform> transform;
        Pose before, after;  ///< around the last step
        Pose actual, shown;
    };

    template <class Visit>
    void ForEach(Visit visit);

    std::vector<Follower> followers;
};
