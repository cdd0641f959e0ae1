/*
 * Sets up a round as requested, drives it to the finish and gathers the result. The request is
 * written into the shared round, which is borrowed for the length of RunTestRace and put back
 * afterwards. The game then enters the race by way of its loading screen, and for an online
 * request the controller is replaced while the race is still in the lobby. Once the karts stand on
 * the grid, each frame is either photographed or metered, and then watched.
 */
#include "playtest/race/TestRace.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/GameManager.h"
#include "core/catalogue/GameData.h"
#include "core/rounds/RoundDatabase.h"
#include "engine/base/EnumNames.h"
#include "engine/scene/loading/Template.h"
#include "platform/multiplayer/wire/Messages.h"
#include "playtest/PlayedGame.h"
#include "playtest/drivers/TestDriver.h"
#include "playtest/race/OnlineRules.h"
#include "race/RaceManager.h"
#include "ui/UImanager.h"
#include "ui/screens/UIRaceLoadingScreen.h"

namespace {

/// Online, the others in the room; on this device their karts are Sprint bots at full drive.
constexpr int ROOM_OPPONENTS = Wire::MOST_PLAYERS - 1;
constexpr float FULL_DRIVE = 100.0f;

template <class T>
const T& Pick(const std::vector<T>& list, int index, std::string_view what) {
    // Rounds are requested counting from 1, so a request for round 0 arrives here as -1 and is
    // turned down like one past the end.
    if (index < 0 || index >= std::ssize(list)) throw PlaytestFailure(fmt::format("there is no such {}", what));
    return list[index];
}

/// The online rounds are those that the lobby picks from.
std::shared_ptr<Round> RoundOf(const RaceRequest& request) {
    const RoundDatabase& rounds = *RoundDatabase::Instance();
    if (request.online) return Pick(rounds.RoundsOf(KartClassType::Multiplayer), request.round - 1, "online round");
    return Pick(rounds.AllRounds, request.round - 1, "round");
}

/// Requests are written into the database's own round, since the game races nothing else. This puts it back.
class BorrowedRound {
public:
    // Members are initialised in the order of their declaration, so round has to stay above
    // original, which copies from it before anything is adjusted.
    explicit BorrowedRound(const RaceRequest& request) : round(RoundOf(request)), original(*round) {}
    // Assigns into the same object, so everyone who holds the round sees it restored. This happens
    // when a PlaytestFailure unwinds the race, too.
    ~BorrowedRound() { *round = original; }

    const std::shared_ptr<Round> round;

private:
    Round original;
};

/// Takes the pictures of a race as their moments come.
class Photographer {
public:
    Photographer(PlayedGame& game, std::string folder) : game(game), folder(std::move(folder)) {}

    /// Saving a picture runs a frame, so this answers whether it did.
    bool ShootIfDue() {
        // The check for the end of the list has to come before the look at the next moment.
        if (folder.empty() || taken == std::size(MOMENTS) || Time::time() - start < MOMENTS[taken].seconds)
            return false;
        Shoot(MOMENTS[taken++].name);
        return true;
    }

    void ShootFinish() {
        if (folder.empty()) return;
        game.Wait(1.0f);
        Shoot("finish");
    }

private:
    struct Moment {
        const char* name;
        double seconds;  ///< since the karts took the grid
    };
    // Has to stay in ascending order, since only the next one is ever looked at: a moment listed
    // after a later one would be taken late.
    static constexpr Moment MOMENTS[] = {{"intro", 1.9}, {"grid", 2.6}, {"race1", 7}, {"race2", 14}, {"race3", 22}};

    void Shoot(const char* name) { game.SaveShot(fmt::format("{}/{}.png", folder, name)); }

    PlayedGame& game;
    std::string folder;
    // The photographer is made right after RunLoading, which is why its own birth can stand for
    // the taking of the grid.
    double start = Time::time();
    std::size_t taken = 0;
};

void SkipTutorial(PlayedGame& game) {
    game.WaitUntil([] { return PlayerSettings::Local() != nullptr; }, "the game to start");
    // Cleared as soon as there is a profile, before the wait for the menus.
    PlayerSettings::Local()->tutorialActive = false;
    game.WaitUntil([] { return GameManager::Instance()->state != GameManager::State::Undefined; }, "the menus");
}

void MoveToTrack(Round& round, const std::string& name) {
    round.track = Assets::Load<Template>("Tracks/" + name);
    if (!round.track) throw PlaytestFailure(fmt::format("there is no Tracks/{}", name));
    round.mode = Round::Mode::Conventional;
    // These would otherwise be left over from the track that the round had before.
    round.roundTrackItems = {};
    round.trackModelInfo.reset();
}

void AdjustRound(Round& round, const RaceRequest& request) {
    if (!request.track.empty()) MoveToTrack(round, request.track);
    // What the request leaves open keeps the round's own value.
    round.reverseTrackDirection = request.reverse.value_or(round.reverseTrackDirection);
    round.numberOfLaps = request.laps.value_or(round.numberOfLaps);
    // Online there is always a number, by default a full room. Offline an absent one stays absent,
    // and the round keeps its opponents and starting position.
    const auto opponents = request.online ? request.opponents.value_or(ROOM_OPPONENTS) : request.opponents;
    if (opponents) {
        round.numberOfOpponents = *opponents;
        // Behind all the others: with 5 opponents the player starts sixth.
        round.playerStartingPosition = *opponents + 1;
    }
    const auto difficulty = request.online ? request.difficulty.value_or(FULL_DRIVE) : request.difficulty;
    if (difficulty) {
        round.opponentDifficulty = *difficulty;
        // Without a spread, the one requested difficulty holds for the whole field.
        round.opponentDifficultySpread = 0.0f;
    }
}

void ProvideKart(Round& round, const RaceRequest& request) {
    if (request.kart.empty() && request.pips.empty()) return;
    // With only pips requested, they go to the best kart that the round allows. A named kart is
    // looked for by its key first, and then by its save key.
    std::shared_ptr<KartData> kart =
        request.kart.empty() ? round.GetBestLegalKart() : FindByKey(GameData::karts(), request.kart);
    if (!kart) kart = FindBySaveKey(GameData::karts(), request.kart);
    if (!kart) throw PlaytestFailure(fmt::format("the catalogue has no kart \"{}\"", request.kart));
    // The round is made to ask for this very kart, so that its own restrictions do not stand in
    // the way.
    round.generation = kart->generation;
    round.specificKartName = kart->name;
    for (std::size_t i = 0; i < kart->upgrades.size() && !request.pips.empty(); ++i) {
        // The last number given serves for the remaining upgrades: pips of 3 and 1 become 3, 1, 1,
        // 1 for a kart with four.
        kart->upgrades[i].RestorePipPurchases(request.pips[std::min(i, request.pips.size() - 1)]);
    }
}

void Enter(const std::shared_ptr<Round>& round, const RaceRequest& request) {
    PlayerSettings& profile = *PlayerSettings::Local();
    profile.SetCurrentRound(round);
    profile.panel.controlsState = request.skill == Skill::Expert ? ControlScheme::ProTilt : ControlScheme::Tilt;
    profile.boosters.clear();
    for (const int index : request.boosters) {
        const std::shared_ptr<Booster>& booster = Pick(GameData::boosters(), index, "booster");
        // Adds one to the stock for each use, so the race does not depend on what the profile
        // owned. An index given twice adds two and is listed twice.
        ++booster->quantity;
        profile.boosters.push_back(booster);
    }
    // The lobby comes before the loading screen, and it is the state in which
    // TakeOverWithOnlineRules expects to find the race.
    RaceManager::Instance().GoToLobby();
    UImanager::Instance()->RaceLoadingScreen->Open(false);
}

/// The game enters a race from the loading screen as an offline one, and the online rules take over before the karts
/// are built. `previous` is the controller of the race before, if any.
void TakeOverWithOnlineRules(PlayedGame& game, const Handle<RaceController>& previous) {
    RaceManager& race = RaceManager::Instance();
    // The controller of an earlier race may still be there, so having one is not enough: it has to
    // be a different one.
    game.WaitUntil([&] { return race.RaceController && race.RaceController != previous; }, "the race to be entered");
    // Past the lobby the karts may already have been built by offline rules, and a new controller
    // would come too late to change them.
    if (race.currentState() != "Lobby") {
        throw PlaytestFailure(
            fmt::format("the race was already {} when the online rules were due", race.currentState()));
    }
    race.CreateRaceController<OnlineRules>(false);
}

bool HasFinished(const std::shared_ptr<Racer>& racer) {
    return racer->State == Racer::RaceState::Finished;
}

RaceResult PlayersResult(bool finished) {
    const RaceManager& race = RaceManager::Instance();
    const Round& round = *race.currentRoundInfo;
    const Racer& player = *race.LocalPlayer;
    // Names and times are copied out, so the result outlasts the borrowed round. Stars are asked
    // for only after a finish; otherwise they are 0.
    return {.mode = std::string(EnumName(round.mode)),
            .track = round.track->name(),
            .kart = player.KartData->saveKey,
            .karts = static_cast<int>(race.Racers.size()),
            .finished = finished,
            .position = player.RacePosition(),
            .stars = finished ? RaceManager::GetAwardedStars(round, player) : 0,
            .coins = player.NumCoinsCollected,
            .raceTime = player.TotalRaceTime,
            .lapTimes = player.LapTimes};
}

std::vector<float> BotRaceTimes() {
    std::vector<float> times;
    for (const std::shared_ptr<Racer>& racer : RaceManager::Instance().Racers) {
        // Bots still on the road are left out, so there may be fewer times than bots.
        if (!racer->IsHuman() && HasFinished(racer)) times.push_back(racer->TotalRaceTime);
    }
    // Fastest first, so a time's place in the list does not tell whose it is.
    std::ranges::sort(times);
    return times;
}

}  // namespace

RaceResult RunTestRace(PlayedGame& game, const RaceRequest& request, FrameMeter& meter) {
    SkipTutorial(game);
    // Lives until the function returns, so the adjusted round is in force for the race and for
    // reading its result.
    const BorrowedRound borrowed(request);
    AdjustRound(*borrowed.round, request);
    ProvideKart(*borrowed.round, request);
    // Has to be noted before Enter, after which the new controller could be mistaken for the old.
    const Handle<RaceController> previous = RaceManager::Instance().RaceController;
    Enter(borrowed.round, request);
    if (request.online) TakeOverWithOnlineRules(game, previous);
    meter.RunLoading();

    // Only now are there karts for the watcher to subscribe to.
    RaceWatcher watcher;
    Photographer photographer(game, request.shotsFolder);
    const auto runFrame = [&] {
        // Saving a picture has already run a frame, so a metered one on top would let a frame pass
        // unwatched. The picture's frame stays out of the measurements.
        if (!photographer.ShootIfDue()) meter.RunFrame();
        watcher.Look();
    };
    // Position, times, coin times and hash are taken at the player's finish, before the bots drive
    // on and change the poses.
    RaceResult result = PlayersResult(DriveToFinish(game, request.skill, runFrame));
    result.coinTimes = watcher.coinTimes();
    result.stateHash = watcher.StateHash();
    photographer.ShootFinish();

    // Without waiting for bots the deadline is the present moment, so the loop does not run at
    // all. With it, the loop ends once everyone has finished or patience runs out.
    const double deadline = Time::time() + (request.waitForBots ? TestDriver::PATIENCE : 0.0);
    while (Time::time() < deadline && !std::ranges::all_of(RaceManager::Instance().Racers, HasFinished)) runFrame();
    result.botRaceTimes = BotRaceTimes();
    // Read last, so the mishaps include those of the extra frames in which the bots finished.
    result.player = watcher.player();
    result.bots = watcher.bots();
    return result;
}

RaceResult RunTestRace(PlayedGame& game, const RaceRequest& request) {
    // For callers who want only the result: the measurements are made all the same and dropped on
    // return.
    FrameMeter meter(game);
    return RunTestRace(game, request, meter);
}
