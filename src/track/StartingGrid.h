#pragma once

#include "engine/scene/Component.h"
#include "track/ITrackEditorUpdatable.h"
#include "track/TrackSpline.h"

struct Material;

namespace Brumblo::RaceTrack {

/// Where the karts stand at the start, and the paint that shows it. Sits beside the `RaceTrack`.
class StartingGrid : public Component, public ITrackEditorUpdatable {
public:
    /// Left and right say where pole position is. The lines are rows of four.
    enum class GridPattern { LeftStagger, RightStagger, LeftLine, RightLine, SingleFile };

    static constexpr const char* gridObjectName = "StartingGrid";
    static constexpr int SLOT_COUNT = 12;

    void Declare(Fields& fields) override;

    GridPattern gridPattern = GridPattern::SingleFile;
    std::shared_ptr<const Material> gridSpaceMaterial;
    std::shared_ptr<const Material> startLineMaterial;

    /// 0 is the start line and 1 pole position. All zero without a track on the same object.
    [[nodiscard]] TrackSpline::Transform GetStartingGridPosition(int racePosition) const;
    /// Paints the start line and so many slots afresh.
    void GenerateMeshes(int numGridPositions = SLOT_COUNT);
    void OnGenerateMesh(const ::Environment*) override { GenerateMeshes(); }
};

}  // namespace Brumblo::RaceTrack
