#pragma once

#include <array>

#include "core/CoreFwd.h"
#include "core/rounds/TrophyInfo.h"
#include "engine/scene/Component.h"

class MeshRenderer;
class TrophyCamera;

/// Sets the podium scene: the drivers on their places, in the land and the light of the round that they raced.
class TrophySceneManager final : public Component {
public:
    /// What the next podium shows. It outlives the race's scene.
    static inline ::TrophyInfo TrophyInfo;

    /// Empty unless the podium scene is loaded.
    [[nodiscard]] static const Handle<TrophySceneManager>& Instance();
    /// Before leaving the race for the podium. `playerRanking` is 1 for the top step.
    static void SetupInfo(const Round& round, int playerRanking, RacerList racers, bool isMultiplayer);

    void Declare(Fields& fields) override;

    void OnIntroFinished() const;

    std::vector<Handle<Transform>> driverPositions;  ///< first place first; racers beyond them are not shown
    Handle<TrophyCamera> trophyCamera;

private:
    void OnCreate() override;
    void Start() override;

    void SpawnDrivers() const;
    void DressScene() const;

    Handle<MeshRenderer> ground;
    Handle<Transform> backWall;
    float sunBearing = 0.0f;                       ///< the yaw of its light, degrees
    std::array<std::string, 4> soundIdForRanking;  ///< the last serves every worse ranking; empty for silence
};
