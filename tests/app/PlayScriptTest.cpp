/*
 * Checks how play scripts are read and how their failures are reported. The first tests read lines
 * from memory with `ScriptLine::ReadAll` and convert their arguments, and the last two run a whole
 * script from disk. A faulty quote fails on reading, but a bad number fails when its argument is
 * asked for.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "playtest/PlayedGame.h"
#include "playtest/TemporaryFolder.h"
#include "playtest/commands/PlayCommand.h"
#include "playtest/commands/ScriptLine.h"

TEST(PlayScript, ReadsWindowsLineEndsAsPlainOnes) {
    std::istringstream script("wait 1\r\n# a comment\r\n\r\nuntil \"PLAY\" 5\r\ntap OnPlayBtn\r\n");
    const std::vector<ScriptLine> lines = ScriptLine::ReadAll(script);
    // Stops the test here on a wrong count, as the indexes below would run past the end.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "wait 1");
    EXPECT_EQ(lines[1].number, 4);
    EXPECT_EQ(lines[1].text, "until \"PLAY\" 5");
    EXPECT_EQ(lines[1].arguments, (std::vector<std::string>{"PLAY", "5"}));
    EXPECT_EQ(lines[2].arguments, std::vector<std::string>{"OnPlayBtn"});
}

TEST(PlayScript, RefusesAQuoteLeftOpen) {
    // The quote before the 5 is never closed, and the whole reading fails although the first line
    // is sound.
    std::istringstream script("wait 1\nuntil \"PLAY\" \"5\n");
    EXPECT_THROW(static_cast<void>(ScriptLine::ReadAll(script)), PlaytestFailure);
    // An escaped quote does not end the argument, and a `#` within quotes starts no comment.
    std::istringstream closed(R"(until "say \"hi\" # not a comment" 5 # a comment)");
    EXPECT_EQ(ScriptLine::ReadAll(closed).at(0).arguments,
              (std::vector<std::string>{R"(say "hi" # not a comment)", "5"}));
}

TEST(PlayScript, RefusesANegativeLengthOfTime) {
    std::istringstream script("wait -1\nbackground -0.5\nuntil \"PLAY\" -30\nwait 0\nbackground\n");
    const std::vector<ScriptLine> lines = ScriptLine::ReadAll(script);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_THROW(static_cast<void>(lines[0].Seconds(0)), PlaytestFailure);
    EXPECT_THROW(static_cast<void>(lines[1].SecondsOr(0, 1.0f)), PlaytestFailure);
    EXPECT_THROW(static_cast<void>(lines[2].SecondsOr(1, 30.0f)), PlaytestFailure);
    EXPECT_EQ(lines[3].Seconds(0), 0.0f);
    // The fallback stands in for a missing argument; a negative one still throws, as above.
    EXPECT_EQ(lines[4].SecondsOr(0, 1.0f), 1.0f);
}

TEST(PlayScript, TouchesOnlyWithinTheScreen) {
    // Positions are fractions of the screen from 0 to 1, both ends included, so 50 is not taken as
    // a percentage.
    std::istringstream script("tap-at 0 1\ntap-at 1.5 0.5\ndrag 0.5 0.5 0.5 -0.1\ntap-at 50 50\n");
    const std::vector<ScriptLine> lines = ScriptLine::ReadAll(script);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].Fraction(0), 0.0f);
    EXPECT_EQ(lines[0].Fraction(1), 1.0f);
    EXPECT_THROW(static_cast<void>(lines[1].Fraction(0)), PlaytestFailure);
    EXPECT_THROW(static_cast<void>(lines[2].Fraction(3)), PlaytestFailure);
    EXPECT_THROW(static_cast<void>(lines[3].Fraction(0)), PlaytestFailure);
}

TEST(PlayScript, APictureThatCannotBeSavedFailsWithItsLine) {
    const TemporaryFolder scratch;
    // A folder cannot be made under a plain file.
    const std::string blocker = scratch.path() + "/not-a-folder";
    std::ofstream(blocker) << "x";
    const std::string script = scratch.path() + "/shot.play";
    std::ofstream(script) << "wait 0.1\nshot " << blocker << "/screen.png\n";

    PlayedGame::Options options;
    options.game.dataFolder = scratch.path() + "/data";
    std::string failure;
    try {
        static_cast<void>(RunPlayCommand(options, script, false));
    } catch (const PlaytestFailure& error) {
        failure = error.what();
    }
    // The message has to give the line's number and its text. If nothing was thrown, `failure` is
    // still empty and the check fails too.
    EXPECT_NE(failure.find("line 2, `shot "), std::string::npos) << failure;
}

TEST(PlayScript, AFolderIsNoScript) {
    const TemporaryFolder scratch;
    // Some platforms let a folder be opened like a file, so it must not pass for an empty script
    // that succeeds.
    EXPECT_THROW(static_cast<void>(RunPlayCommand({}, scratch.path(), false)), PlaytestFailure);
}
