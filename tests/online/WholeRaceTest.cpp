// Every player here is a process of its own with the whole game in it, and so is the server.

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/loading/Scenes.h"
#include "karts/VehicleRaceLogic.h"
#include "online/LossyRelay.h"
#include "online/OnlinePlayer.h"
#include "platform/multiplayer/MultiplayerClient.h"
#include "playtest/drivers/TestDriver.h"
#include "support/ChildProgram.h"
#include "track/RaceTrack.h"

namespace {

using Json = nlohmann::json;

constexpr float SECONDS_DRIVEN = 7.0f;
constexpr float HOME_STRAIGHT = 0.4f;  ///< spline time before the line

enum class MasterLeaves { Never, InTheLobby, InTheHandshake, InTheRace };

struct Scenario {
    int players = 4;
    MasterLeaves masterLeaves = MasterLeaves::Never;
    LossyRelay::Weather weather;
};

/// Measures how evenly its kart moves from one physics step to the next.
class Accelerometer : public Component {
public:
    /// In metres: nine steps in ten differ from the one before by less than this.
    [[nodiscard]] float UsualJolt() {
        std::ranges::sort(jolts);
        return jolts.at(jolts.size() * 9 / 10);
    }

private:
    void FixedUpdate() override {
        const Vector3 step = transform().position() - std::exchange(lastPosition, transform().position());
        if (step.Magnitude() > 0.05f) jolts.push_back(Distance(step, lastStep));
        lastStep = step;
    }

    Vector3 lastPosition, lastStep;
    std::vector<float> jolts;
};

/// Everybody drives for a while and then skips to the home straight, where they finish from the back of the grid to
/// the front, one at a time: so the master has to change every place, and a slow machine cannot change any.
class Contestant : OnlinePlayer {
public:
    Contestant(const std::string& server, const std::string& name, Scenario scenario)
        : OnlinePlayer(server, name), scenario(scenario) {}

    Json Play() {
        const int coinsBefore = profile().coins();
        MeetTheOthers();
        WaitForState("WaitingForPlayers");
        LeaveIfDue(MasterLeaves::InTheHandshake);
        Drive();

        WaitUntil([] { return UnfinishedAbove(0) == 0; }, "the others to finish");
        game.Wait(3.0f);
        report["actor"] = client.localActor();
        report["name"] = profile().name;
        report["rows"] = ResultRows();
        report["coins"] = profile().coins() - coinsBefore;
        report["wins"] = profile().multiplayerWinsCount;

        game.Tap("OnContinueBtn");
        WaitUntil([] { return Scenes::ActiveName() == RaceManager::TrophySceneName; }, "the podium");
        game.Tap("OnExitBtn", PATIENCE);
        WaitForText("WAITING FOR DRIVERS");
        report["warnings"] = game.warnings();
        return report;
    }

private:
    /// Of those who are still in the room.
    static int UnfinishedAbove(int actor) {
        return std::ranges::count_if(MultiplayerClient::Instance().players(), [actor](const Wire::Player& other) {
            return other.actor > actor && racer(other.actor).State != Racer::RaceState::Finished;
        });
    }

    void MeetTheOthers() {
        constexpr double SHORT_WAIT = 4.0, LONG_WAIT = 99.0;
        panel().maxTimeForOpponents.fill(LONG_WAIT);
        panel().maxTimeForOpponents.at(scenario.players) = SHORT_WAIT;
        EnterLobby();
        WaitUntil([&] { return panel().autoStartRaceTime <= client.time() + SHORT_WAIT; }, "a full room");
        panel().maxTimeForOpponents.fill(LONG_WAIT);
        LeaveIfDue(MasterLeaves::InTheLobby);
    }

    /// In the race it vanishes without a goodbye.
    void LeaveIfDue(MasterLeaves moment) {
        if (moment != scenario.masterLeaves || client.localActor() != 1) return;
        if (moment == MasterLeaves::InTheRace) std::_Exit(EXIT_SUCCESS);
        client.Disconnect();
        // The goodbye is said on the connection's own thread, which the exit would cut short.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        std::_Exit(EXIT_SUCCESS);
    }

    void Drive() {
        Racer& me = *race().LocalPlayer;
        const int rival = client.players().back().actor == me.NetworkID ? me.NetworkID - 1 : me.NetworkID + 1;
        const auto meter = racer(rival).RaceLogic()->gameObject().AddComponent<Accelerometer>();
        const auto standStillUntil = [&](const std::function<bool()>& done, std::string_view what) {
            WaitUntil([&] { return me.RaceLogic()->GetComponent<RigidBody>()->velocity = {}, done(); }, what);
        };

        DriveToFinish(game, Skill::Expert, [&] {
            game.Step();
            if (me.CurrentLap < 1 || me.TotalRaceTime < SECONDS_DRIVEN || report.contains("jolt")) return;
            LeaveIfDue(MasterLeaves::InTheRace);
            report["jolt"] = meter->UsualJolt();
            standStillUntil([&] { return UnfinishedAbove(me.NetworkID) == 0; }, "its turn");
            me.RaceLogic()->ReDropVehicle(RaceTrack::Instance()->centreSpline.MaxT() - HOME_STRAIGHT);
            standStillUntil([&] { return me.racePosition == scenario.players + 1 - me.NetworkID; }, "its place");
        });
    }

    Scenario scenario;
    MultiplayerClient& client = MultiplayerClient::Instance();
    Json report;
};

[[noreturn]] void BeContestant(const std::string& server, int number, const Scenario& scenario, std::string file) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        const LossyRelay relay(server, scenario.weather, number);
        Contestant contestant(relay.address(), fmt::format("Driver{}", number), scenario);
        const Json report = contestant.Play();
        std::ofstream(file) << report;
    } catch (const std::exception& error) {
        fmt::print(stderr, "Driver{}: {}\n", number, error.what());
        std::_Exit(EXIT_FAILURE);
    }
    std::_Exit(EXIT_SUCCESS);
}

/// The reports of those who stayed, the winner's first.
std::vector<Json> Race(const Scenario& scenario) {
    ChildProgram server("brumblo-server", {"--port", "0"});
    const std::string address = server.ReadAfter("Races at ");
    const TemporaryFolder folder;
    const auto fileOf = [&](int number) { return fmt::format("{}/{}.json", folder.path(), number); };

    std::vector<pid_t> processes;
    for (int number = 0; number < scenario.players; ++number) {
        if (processes.emplace_back(fork()) == 0) BeContestant(address, number, scenario, fileOf(number));
    }
    std::vector<Json> reports;
    for (int number = 0; number < scenario.players; ++number) {
        int status = -1;
        waitpid(processes[number], &status, 0);
        EXPECT_EQ(status, 0) << "Driver" << number;
        if (std::ifstream file(fileOf(number)); file && status == 0) reports.push_back(Json::parse(file));
    }
    std::ranges::sort(reports, {}, [](const Json& report) { return -report["actor"].get<int>(); });
    return reports;
}

void ExpectAgreement(const Scenario& scenario) {
    constexpr int AWARDS[] = {60, 30, 25, 20};
    const std::vector<Json> reports = Race(scenario);
    ASSERT_EQ(std::ssize(reports), scenario.players - (scenario.masterLeaves != MasterLeaves::Never));

    for (std::size_t place = 0; place < reports.size(); ++place) {
        const Json& report = reports[place];
        Log::Info("{}", report.dump());
        EXPECT_EQ(report["coins"], AWARDS[place]);
        EXPECT_EQ(report["wins"], place == 0 ? 1 : 0);
        EXPECT_EQ(report["warnings"], 0);
        // A copy that jumped to each report would be out by two metres in every fifth step.
        EXPECT_LT(report["jolt"].get<float>(), 0.3f);
        const std::string row = fmt::format("{}. {} {}", place + 1, report["name"].get<std::string>(), AWARDS[place]);
        for (const Json& witness : reports) EXPECT_EQ(witness["rows"].at(place), row);
    }
}

TEST(WholeRace, FourPlayersAgreeOnPlacesAndCoins) {
    ExpectAgreement({});
}

TEST(WholeRace, AndDoSoThroughDelayJitterAndLoss) {
    ExpectAgreement({.weather = {.delay = 0.15, .jitter = 0.03, .loss = 0.05}});
}

TEST(WholeRace, GoesOnWhenTheMasterLeavesTheLobby) {
    ExpectAgreement({3, MasterLeaves::InTheLobby});
}

TEST(WholeRace, GoesOnWhenTheMasterLeavesDuringTheHandshake) {
    ExpectAgreement({3, MasterLeaves::InTheHandshake});
}

TEST(WholeRace, GoesOnWhenTheMasterVanishesFromTheRace) {
    ExpectAgreement({3, MasterLeaves::InTheRace});
}

}  // namespace
