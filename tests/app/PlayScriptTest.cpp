#include <gtest/gtest.h>

#include <sstream>

#include "playtest/commands/ScriptLine.h"

TEST(PlayScript, ReadsWindowsLineEndsAsPlainOnes) {
    std::istringstream script("wait 1\r\n# a comment\r\n\r\nuntil \"PLAY\" 5\r\ntap OnPlayBtn\r\n");
    const std::vector<ScriptLine> lines = ScriptLine::ReadAll(script);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "wait 1");
    EXPECT_EQ(lines[1].number, 4);
    EXPECT_EQ(lines[1].text, "until \"PLAY\" 5");
    EXPECT_EQ(lines[1].arguments, (std::vector<std::string>{"PLAY", "5"}));
    EXPECT_EQ(lines[2].arguments, std::vector<std::string>{"OnPlayBtn"});
}
