#include <fmt/core.h>

#include "app/CommandLine.h"
#include "playtest/PlayCommand.h"
#include "playtest/TemporaryFolder.h"

namespace {

/// The commands, each with its own arguments. The one that was named is run once everything has been parsed.
class Commands {
public:
    explicit Commands(CLI::App& commandLine) : commandLine(commandLine) {
        AddCommonOptions();
        AddPlay();
    }

    [[nodiscard]] bool RunChosen() {
        const TemporaryFolder scratch;
        if (options.game.dataFolder.empty()) options.game.dataFolder = scratch.path();
        return chosen();
    }

private:
    CLI::App& Add(CLI::App& parent, const char* name, const char* description, std::function<bool()> run) {
        return *parent.add_subcommand(name, description)->callback([this, run] { chosen = run; });
    }

    void AddCommonOptions() {
        commandLine.require_subcommand(1)->fallthrough();
        AddGameOptions(commandLine, options.game);
        commandLine.add_option("--seed", options.game.engine.systemTickCount, "The same seed replays the same game");
        commandLine.add_option("--fps", options.framesPerSecond, "Frames a second (60)")->check(CLI::Range(10, 1000));
        commandLine.add_flag("--realtime", options.realtime, "Keep pace with the wall clock");
        commandLine.add_flag("--shots-only", options.drawShotsOnly, "Draw only the frames that are saved");
        commandLine.add_flag_callback(
            "--no-render", [this] { options.game.display = Application::Display::None; }, "Draw nothing");
    }

    void AddPlay() {
        CLI::App& play =
            Add(commandLine, "play", "Run a script", [this] { return RunPlayCommand(options, script, strict); });
        play.add_option("SCRIPT", script, "A file, or - for standard input")->required();
        play.add_flag("--strict", strict, "Fail on a logged warning");
    }

    CLI::App& commandLine;
    std::function<bool()> chosen;
    PlayedGame::Options options;
    std::string script;
    bool strict = false;
};

}  // namespace

int main(int argc, char** argv) try {
    CLI::App commandLine("Plays Brumblo offscreen, on a virtual clock, as a player would.", "brumblo-playtest");
    Commands commands(commandLine);
    CLI11_PARSE(commandLine, argc, argv);
    return commands.RunChosen() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "brumblo-playtest: {}\n", error.what());
    return EXIT_FAILURE;
}
