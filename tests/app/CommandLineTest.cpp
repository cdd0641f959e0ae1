/*
 * Checks what the game accepts as options, both from the command line and from a settings file.
 * `ReadSettings` parses a file written for the test, while `Refusal` parses one option and returns
 * the error text. The cases are tables run in a loop, and each check prints its input on failure.
 * A new rule for an option usually needs one more row.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "playtest/TemporaryFolder.h"

namespace {

/// The options that the game takes from a settings file that holds `text`, and nothing else.
Application::Options ReadSettings(const std::string& text) {
    // Has to outlive the parse below, since the settings file lies in this folder.
    const TemporaryFolder scratch;
    const std::string file = scratch.path() + "/settings.ini";
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // parsed. Binary mode keeps the line ends exactly as the test wrote them.
    std::ofstream(file, std::ios::binary) << text;

    Application::Options options;
    CLI::App commandLine;
    AddGameOptions(commandLine, options);
    AddSettingsFile(commandLine, file);
    const char* arguments[] = {"brumblo"};
    // The one argument is the program's name, so whatever ends up in the options comes from the
    // file or from the defaults.
    commandLine.parse(1, arguments);
    return options;
}

/// Why the game refuses `value` as its `option`, or nothing when it takes it; `options` is what it made of them.
std::optional<std::string> Refusal(const char* option, const char* value, Application::Options& options) {
    CLI::App commandLine;
    AddGameOptions(commandLine, options);
    const char* arguments[] = {"brumblo", option, value};
    // Just a validation error counts as a refusal. Another kind of exception passes through and
    // fails the test, so a mistyped option name is not taken for a refused value.
    try {
        commandLine.parse(3, arguments);
        return std::nullopt;
    } catch (const CLI::ValidationError& error) {
        return error.what();
    }
}

}  // namespace

TEST(SettingsFile, KeepsAQuotedFolderWholeWhateverTheEditorThatSavedIt) {
    struct Case {
        const char* start;
        const char* lineEnd;
    };
    // Holds what could cut a value short: an apostrophe, a space, a `#` and letters outside ASCII.
    const std::string folder = "/media/Jörg's games #2/ä ö";
    // The rows vary the line end and the UTF-8 byte order mark, once with the mark directly before
    // the key and once before a comment.
    for (auto [start, lineEnd] :
         {Case{"", "\n"}, {"", "\r\n"}, {"\xEF\xBB\xBF", "\r\n"}, {"\xEF\xBB\xBF# mine\n", "\n"}}) {
        // The `#` inside the quotes belongs to the folder, while the one after the closing quote
        // starts a comment. The size on the next line shows that reading goes on properly after
        // it.
        const std::string text = std::string(start) + "data-dir=\"" + folder + "\" # where the saves go" + lineEnd +
                                 "size=800x600" + lineEnd;
        // Escapes the mark and the line ends, which would be invisible in a failure message.
        const std::string seen = ::testing::PrintToString(std::string(start) + "..." + lineEnd);

        Application::Options options;
        EXPECT_NO_THROW(options = ReadSettings(text)) << seen;
        EXPECT_EQ(options.dataFolder, folder) << seen;
        EXPECT_EQ(options.width, 800) << seen;
        EXPECT_EQ(options.height, 600) << seen;
    }
}

TEST(SettingsFile, KeepsASingleQuotedFolderWhole) {
    // Double quotes within single ones are plain characters and have to survive.
    const std::string folder = R"(/media/Season #2 "best")";
    Application::Options options;
    EXPECT_NO_THROW(options = ReadSettings("data-dir='" + folder + "' # where the saves go\n"));
    EXPECT_EQ(options.dataFolder, folder);
}

TEST(SettingsFile, AnApostropheInABareValueLeavesTheCommentAfterItACommentStill) {
    struct Case {
        const char* line;
        const char* folder;
    };
    // An apostrophe inside a bare value opens no quote. If it did, the `#` after it would be kept
    // as part of the folder. The second row also has spaces around the equals sign and a `#` with
    // no space before it, which still cuts off the `2`.
    for (auto [line, folder] : {Case{"data-dir=/media/Jörg's # where the saves go", "/media/Jörg's"},
                                {"data-dir = karts'n'more#2", "karts'n'more"}}) {
        Application::Options options;
        EXPECT_NO_THROW(options = ReadSettings(std::string(line) + "\nsize=800x600\n")) << line;
        EXPECT_EQ(options.dataFolder, folder) << line;
        // Fails if the apostrophe swallowed the following line too.
        EXPECT_EQ(options.width, 800) << line;
    }
}

TEST(CommandLine, RefusesAnEmptyDataFolder) {
    const TemporaryFolder scratch;
    const std::string quoted = scratch.path() + "/quoted.ini", bare = scratch.path() + "/bare.ini";
    std::ofstream(quoted) << "data-dir=\"\"\n";
    std::ofstream(bare) << "data-dir=\n";
    struct Case {
        std::vector<const char*> arguments;
    };
    // The same empty value arrives in three ways: as an argument, as a quoted setting and as a
    // bare one. The two paths are kept in named strings because the rows hold bare pointers into
    // them.
    for (const auto& [arguments] : {Case{{"brumblo", "--data-dir", ""}},
                                    {{"brumblo", "--settings", quoted.c_str()}},
                                    {{"brumblo", "--settings", bare.c_str()}}}) {
        Application::Options options;
        CLI::App commandLine;
        AddGameOptions(commandLine, options);
        AddSettingsFile(commandLine, "");
        EXPECT_THROW(commandLine.parse(static_cast<int>(arguments.size()), arguments.data()), CLI::ValidationError)
            << arguments.back();
    }
}

TEST(CommandLine, RefusesARaceServerThatIsNotAHostAndAPort) {
    struct Case {
        const char* server;
        bool refused;
    };
    // The port may be left out. If given, it must be a number that fits a port: 77777 is above
    // 65535, and 0 is refused as well. An empty host and a second colon are refused too.
    for (const auto [server, refused] : {Case{"192.168.1.20", false},
                                         {"karts.example.org:7778", false},
                                         {"host:77777", true},
                                         {"host:0", true},
                                         {":7777", true},
                                         {"host:7777:1", true},
                                         {"host:port", true}}) {
        Application::Options options;
        EXPECT_EQ(Refusal("--server", server, options).has_value(), refused) << server;
        if (!refused) {
            // An accepted server is stored just as it was typed.
            EXPECT_EQ(options.server, server);
        }
    }
}

TEST(CommandLine, RefusesAScreenSizeItCannotOpenAndSaysWhichItCan) {
    struct Case {
        const char* size;
        bool refused;
    };
    // Both limits are themselves allowed, as `64x8192` shows, while 63 is one too small. The last
    // three rows are not a width and a height at all.
    for (const auto [size, refused] : {Case{"1920x1080", false},
                                       {"64x8192", false},
                                       {"99999x99999", true},
                                       {"63x480", true},
                                       {"1280", true},
                                       {"1280x720x2", true},
                                       {"widexhigh", true}}) {
        Application::Options options;
        const auto refusal = Refusal("--size", size, options);
        EXPECT_EQ(refusal.has_value(), refused) << size;
        // Whoever asked for too large a screen did give a width and a height: what helps them is the range.
        if (refusal) {
            // Every refusal has to name the range, including those of malformed sizes.
            EXPECT_NE(refusal->find("from 64 to 8192"), std::string::npos) << *refusal;
        }
    }
}
