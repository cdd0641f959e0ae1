#pragma once

#include <list>

#include "engine/scene/Component.h"
#include "karts/effects/SkidMark.h"

namespace Brumblo::Racing {

/// Joins the points that skidding tyres report into ribbons, and lets those fade. Its object stays at the origin.
class SkidMarkSystem : public Component {
public:
    using SkidMark = Racing::SkidMark;

    static constexpr std::size_t maxPointsPerSkid = 100;

    /// Empty outside a race, and on devices that draw no skid marks.
    [[nodiscard]] static const Handle<SkidMarkSystem>& Instance();
    /// For a tyre to report under; never the same twice.
    [[nodiscard]] static int GetUniqueEmitterID();

    void Declare(Fields& fields) override;

    std::shared_ptr<const Material> material;  ///< "Racing/SkidMark" unless content says otherwise
    float nextPointTimeout = 0.05f;            ///< seconds without a point that end a skid

    /// `pos` is in world space, and `width` the tyre's, in metres.
    void AddSkidPoint(int emitterID, Vector3 pos, Vector3 normal, float intensity, float width);

    /// Oldest first.
    [[nodiscard]] const std::list<SkidMark>& skidMarks() const { return skidMarks_; }

private:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    SkidMark& CreateSkidMarkObject(int emitterID);
    /// Null when the emitter is not in the middle of a skid.
    [[nodiscard]] SkidMark* OpenRibbonOf(int emitterID);

    std::list<SkidMark> skidMarks_;
    float systemTime = 0.0f;  ///< runs while there is a ribbon
};

}  // namespace Brumblo::Racing

using Brumblo::Racing::SkidMarkSystem;
