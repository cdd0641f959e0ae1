/*
 * Checks the analytics log by reading back its file, which holds one JSON object a line with a
 * sink, a name and parameters. One test plays a scripted race and compares every event, and the
 * others write through AnalyticsLog or UserProperties. Lines can reach the file later than the
 * call that writes them, so the tests wait for the log or let it go out of scope before they read.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "playtest/TemporaryFolder.h"
#include "playtest/commands/PlayCommand.h"
#include "services/analytics/FirebaseManager.h"
#include "services/analytics/UserProperties.h"
#include "support/FullDisk.h"

using Json = nlohmann::ordered_json;

namespace {

struct Analytics : testing::Test {
    // Parses every line by itself, so a line that was cut short makes the parser throw and fails
    // the test. The ordered Json type keeps parameters as they were written, which the comparisons
    // depend on.
    [[nodiscard]] std::vector<Json> Lines() const {
        std::vector<Json> lines;
        std::ifstream stream(file);
        for (std::string line; std::getline(stream, line);) lines.push_back(Json::parse(line));
        return lines;
    }

    TemporaryFolder folder;
    const std::string file = folder.path() + "/analytics.jsonl";
};

}  // namespace

TEST_F(Analytics, ARaceThatIsQuitLeavesExactlyItsEvents) {
    std::ofstream(folder.path() + "/script")
        << "until PLAY\nrestart\nstore tutorial 0\nstore avatarPopup_shown_round_preRace0 1\n"
           "tap OnPlayBtn\ntap OnNextBtn\ntap OnNextBtn\ntap OnNextBtn\nuntil-race Racing\nkey Escape\ntap "
           "OnExitBtn\nuntil-scene Menus\n";
    ASSERT_TRUE(RunPlayCommand({.game = {.dataFolder = folder.path(), .display = Application::Display::None}},
                               folder.path() + "/script", true));

    std::vector<std::string> events;
    for (const Json& line : Lines()) {
        // For user_properties only the number of parameters counts, while the other events are
        // compared with their values and order.
        const std::string detail =
            line["name"] == "user_properties" ? std::to_string(line["parameters"].size()) : line["parameters"].dump();
        events.push_back(line["sink"].get<std::string>() + " " + line["name"].get<std::string>() + " " + detail);
    }
    EXPECT_THAT(events,
                testing::ElementsAre("Service user_properties 20", R"(Engine level_start {"level_name":"1"})",
                                     R"(Service level_start {"mode":"singleplayer","level_name":"1"})",
                                     R"(Engine level_quit {"mode":"singleplayer","level_name":"1"})",
                                     R"(Service level_end {"mode":"singleplayer","level_name":"1","type":"quit"})"));
}

TEST_F(Analytics, UserPropertiesKeepToTheServicesLimits) {
    // The name of 25 letters is one too long and is refused. The one of 24 passes, but its value
    // is cut from 40 letters to 36. With the 30 below that makes 31 valid properties, of which 24
    // are sent.
    AnalyticsLog::Parameters properties{{std::string(25, 'n'), "refused"},
                                        {std::string(24, 'n'), std::string(40, 'v')}};
    for (int i = 0; i < 30; ++i) properties.emplace_back(std::to_string(i), "");
    {
        const AnalyticsLog log(file);
        // A submission before the initialisation is dropped, so only the second one leaves a line.
        FirebaseManager::firebaseInitialized = false;
        UserProperties::Submit(properties);
        FirebaseManager::firebaseInitialized = true;
        UserProperties::Submit(properties);
    }
    ASSERT_EQ(Lines().size(), 1u);
    const Json sent = Lines()[0]["parameters"];
    EXPECT_EQ(sent.size(), 24u);
    EXPECT_EQ(sent.front(), std::string(36, 'v'));
}

TEST_F(Analytics, TheFileKeepsToItsCap) {
    {
        AnalyticsLog log(file, 1000);
        // A hundred lines take several times the cap, so older ones have to move to the .old file
        // or be dropped, and the newest has to end up in the main file.
        for (int i = 0; i < 100; ++i) log.Write(AnalyticsLog::Sink::Engine, std::to_string(i), {});
    }
    EXPECT_LE(std::filesystem::file_size(file), 1000u);
    EXPECT_LE(std::filesystem::file_size(file + ".old"), 1000u);
    EXPECT_EQ(Lines().back()["name"], "99");
}

TEST_F(Analytics, ALineThatTheDiskCannotHoldIsLeftOutWhole) {
    AnalyticsLog log(file);
    log.Write(AnalyticsLog::Sink::Engine, "before", {});
    // The size taken below has to include this line, so it must be in the file first.
    log.WaitUntilWritten();
    {
        // Room for a part of the next line only.
        const FullDisk full(std::filesystem::file_size(file) + 20);
        log.Write(AnalyticsLog::Sink::Engine, "cut short", {});
        // The wait has to be inside the block, or the write might happen when there is room again.
        log.WaitUntilWritten();
    }
    // A remnant of the cut line would run into this one, and Lines() could not parse the result.
    log.Write(AnalyticsLog::Sink::Engine, "after", {});
    log.WaitUntilWritten();

    std::vector<std::string> names;
    for (const Json& line : Lines()) names.push_back(line["name"]);
    EXPECT_THAT(names, testing::ElementsAre("before", "after"));
}

TEST_F(Analytics, NothingIsWrittenThroughALinkInTheFilesPlace) {
    const std::string elsewhere = folder.path() + "/elsewhere.txt";
    std::ofstream(elsewhere) << "keep\n";
    // The link has to exist before the log opens the path.
    std::filesystem::create_symlink(elsewhere, file);
    AnalyticsLog log(file);
    log.Write(AnalyticsLog::Sink::Engine, "through the link", {});
    log.WaitUntilWritten();

    std::ifstream stream(elsewhere);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), "keep\n");
}
