/*
 * Builds the scene of one circuit after another, reports its faults and figures as JSON, and
 * photographs it if a folder for pictures is given. For each circuit a round is put together from
 * the circuit's own default environment and the look asked for, and the race setup turns that
 * round into a scene. The check and the camera then work on the track that this setup left as the
 * current instance. Faults are collected over all circuits, whereas a missing circuit, environment
 * or look throws and ends the run.
 */
#include "playtest/commands/CircuitsCommand.h"

#include <nlohmann/json.hpp>

#include "core/rounds/Round.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/scene/loading/Scenes.h"
#include "engine/scene/loading/Template.h"
#include "playtest/Report.h"
#include "race/RaceManager.h"
#include "track/CircuitCheck.h"
#include "track/RaceTrack.h"
#include "track/StartingGrid.h"
#include "track/environment/Environment.h"

namespace {

// Offsets in the frame of the road, turned by its heading before use: the eye is 1.7 above the
// centre line and 3.1 behind the point photographed.
constexpr Vector3 EYE{0.0f, 1.7f, -3.1f}, AIM{0.0f, 0.95f, 3.0f};  ///< from a kart, as the chase camera has them
// World coordinates, unlike the pair above, so this view does not adapt to where a circuit lies or
// how large it is.
constexpr Vector3 AERIAL_EYE{0.0f, 250.0f, -270.0f}, AERIAL_AIM{0.0f, 0.0f, -25.0f};

std::shared_ptr<Round> RoundOn(const std::shared_ptr<const Template>& circuit, const CircuitsOptions& options) {
    auto round = std::make_shared<Round>();
    round->track = circuit;
    round->reverseTrackDirection = options.reversed;
    const auto environment = circuit->FindField("RaceTrack", "defaultEnvironment");
    if (!environment) throw PlaytestFailure(circuit->name() + " has no defaultEnvironment");
    // Must come before the look is chosen, since the name of the look is built from the
    // environment read here.
    Read(*environment, round->environment);

    // The look made for the environment goes first: for an environment named Desert and the look
    // Day, "Looks/Desert Day" is tried, then "Looks/Day".
    auto look = Assets::Load<RenderOptions>(fmt::format("Looks/{} {}", round->environment->assetName, options.look));
    if (!look) look = Assets::Load<RenderOptions>("Looks/" + options.look);
    if (!look) throw PlaytestFailure("there is no look " + options.look);
    round->renderOptions = *look;
    return round;
}

/// Returns the most that any view from the road took to draw.
Graphics::FrameStats Photograph(PlayedGame& game, const RaceTrack& track, const CircuitsOptions& options) {
    const auto camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->farClipPlane = 1200.0f;
    const auto shoot = [&](Vector3 eye, Vector3 aim, const std::string& view) {
        // The position has to be set before `LookAt`, which works out the direction from where the
        // camera stands.
        camera->transform().SetPosition(eye);
        camera->transform().LookAt(aim);
        game.SaveShot(fmt::format("{}/{} {}.png", options.shotsFolder, track.gameObject().name, view));
    };

    game.Step(true);  // the first frame also draws the shadows
    Graphics::FrameStats most;
    // The views start from the last slot of the grid, given as a parameter of the centre spline.
    const float backOfGrid = track.GetStartingGridPosition(StartingGrid::SLOT_COUNT).t;
    for (int view = 0; view < options.views; ++view) {
        // The share stays below 1, as a full lap would repeat the first view: 5 views stand at 0,
        // 0.2, 0.4, 0.6 and 0.8 of the lap.
        const float share = static_cast<float>(view) / static_cast<float>(options.views);
        const auto frame = track.centreSpline.Interpolate(backOfGrid + share * track.centreSpline.MaxT());
        const Quaternion heading = Quaternion::LookRotation(frame.at);
        shoot(frame.pos + heading * EYE, frame.pos + heading * AIM, std::to_string(view));
        const Graphics::FrameStats stats = Graphics::Current()->stats();
        // The two maxima are kept apart, so the triangles and the draw calls reported may come
        // from different views.
        most = {std::max(most.triangles, stats.triangles), std::max(most.drawCalls, stats.drawCalls)};
    }
    // Leaves more depth precision for the distant ground. It has to wait until the road views are
    // done, where it would cut away everything within 20 of the camera.
    camera->nearClipPlane = 20.0f;
    shoot(AERIAL_EYE, AERIAL_AIM, "above");
    return most;
}

bool Inspect(PlayedGame& game, const std::string& path, const CircuitsOptions& options) {
    const auto circuit = Assets::Load<Template>(path);
    if (!circuit) throw PlaytestFailure("there is no circuit " + path);
    // Clears away the previous circuit, so that its objects are neither checked nor photographed
    // along with the next one.
    World::Current().DestroyObjects(true);
    const auto round = RoundOn(circuit, options);
    RaceManager::SetupRaceScene(round);

    // Valid only after the setup above, and fetched anew for each circuit because the one before
    // has been destroyed.
    const RaceTrack& track = *RaceTrack::Instance();
    const std::vector<std::string> faults = CircuitCheck::Faults(track, *round->environment);
    nlohmann::ordered_json result{{"track", circuit->name()},
                                  {"environment", round->environment->assetName},
                                  {"metres", Math::RoundToInt(track.RacingLine.LengthInMetres)},
                                  {"nodes", track.centreSpline.nodes.size()},
                                  {"faults", faults}};
    // Without a folder nothing is drawn for the figures, and the result has no `triangles` or
    // `drawCalls` at all rather than zeros.
    if (!options.shotsFolder.empty()) {
        const Graphics::FrameStats most = Photograph(game, track, options);
        result["triangles"] = most.triangles;
        result["drawCalls"] = most.drawCalls;
    }
    Report(result);
    return faults.empty();
}

}  // namespace

bool RunCircuitsCommand(const PlayedGame::Options& gameOptions, const CircuitsOptions& options) {
    PlayedGame game(gameOptions);
    // The game itself is not started, so that no menu stands in front of the circuits.
    Scenes::Loop::Reset();

    std::vector<std::string> paths;
    for (const std::string& name : options.names) paths.push_back("Tracks/" + name);
    if (paths.empty()) paths = Assets::List<Template>("Tracks");

    bool allSound = true;
    // `&=` does not short-circuit, so the circuits after a faulty one are still inspected and
    // reported.
    for (const std::string& path : paths) allSound &= Inspect(game, path, options);
    // A logged warning fails the command even when no circuit has a fault.
    return allSound && Log::WarningCount() == 0;
}
