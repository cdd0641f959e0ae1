/*
 * Parses the command line and runs the one command it names. Building `Commands` ties every option
 * to a member and every command to a stored function; parsing then fills the members and notes
 * which function was chosen. Only afterwards does `RunChosen` settle the data folder and call that
 * function. Its result, or an exception, decides the exit status.
 */
#include <fmt/core.h>

#include "app/CommandLine.h"
#include "playtest/TemporaryFolder.h"
#include "playtest/career/CareerCommand.h"
#include "playtest/commands/CircuitsCommand.h"
#include "playtest/commands/MeasureCommand.h"
#include "playtest/commands/PlayCommand.h"
#include "playtest/commands/ShowroomCommand.h"
#include "playtest/commands/SnapshotCommand.h"
#include "playtest/monkey/MonkeyCommand.h"
#include "playtest/race/RaceCommand.h"

namespace {

// The name is looked up during parsing, so an unknown one ends the program before any command
// starts. Without the option, `skill` keeps the value it had. It is held by reference and must
// outlive the parsing.
void AddSkillOption(CLI::App& command, Skill& skill) {
    command.add_option_function<std::string>(
        "--skill", [&skill](const std::string& name) { skill = SkillNamed(name); }, "expert, casual or idle");
}

/// The commands, each with its own arguments. The one that was named is run once everything has been parsed.
class Commands {
public:
    explicit Commands(CLI::App& commandLine) : commandLine(commandLine) {
        // Must stay first: subcommands copy the fallthrough setting from their parent at the
        // moment they are added.
        AddCommonOptions();
        AddPlay();
        AddCircuits();
        AddShowroom();
        AddRace();
        AddCareer();
        AddMonkey();
        AddSnapshot();
        AddMeasure();
    }

    [[nodiscard]] bool RunChosen() {
        // Declared before the run and destroyed after it, since the game may keep its data there
        // all the while. It serves only when no data folder was given.
        const TemporaryFolder scratch;
        if (options.game.dataFolder.empty()) options.game.dataFolder = scratch.path();
        // Never empty after a successful parse, because the command line, and each command that
        // has subcommands, requires exactly one.
        return chosen();
    }

private:
    // Parsing merely stores `run`, so common options count even when they come after the command's
    // name. The callback holds `this`, so the object must not be copied or moved once built. The
    // new subcommand is returned for its own options to be added.
    CLI::App& Add(CLI::App& parent, const char* name, const char* description, std::function<bool()> run) {
        return *parent.add_subcommand(name, description)->callback([this, run] { chosen = run; });
    }

    void AddCommonOptions() {
        // Fallthrough hands an option that a command doesn't know to its parent, so that `race 3
        // --fps 30` works as well as `--fps 30 race 3`.
        commandLine.require_subcommand(1)->fallthrough();
        AddGameOptions(commandLine, options.game);
        commandLine.add_option("--seed", options.game.engine.systemTickCount, "The same seed replays the same game");
        // Takes one folder each time it is given, so that in `circuits --content mods Bay` the
        // last word is left to be the circuit's name.
        commandLine.add_option("--content", options.game.engine.contentFolders, "Files that replace the game's own")
            ->check(CLI::ExistingDirectory)
            ->allow_extra_args(false);
        // Frames thus last from 1 to 100 ms, and a zero, which would give no frame length, is
        // refused.
        commandLine.add_option("--fps", options.framesPerSecond, "Frames a second (60)")->check(CLI::Range(10, 1000));
        commandLine.add_flag("--realtime", options.realtime, "Keep pace with the wall clock");
        commandLine.add_flag("--shots-only", options.drawShotsOnly, "Draw only the frames that are saved");
        commandLine
            .add_option("--sound", options.soundFile,
                        "Keep what is heard in this WAV, and the kart's doings in "
                        "FILE.csv")
            ->type_name("FILE");
        commandLine.add_flag_callback(
            "--no-render", [this] { options.game.display = Application::Display::None; }, "Draw nothing");
    }

    void AddPlay() {
        // The function reads `options`, `script` and `strict` through `this` when it is called. At
        // this point they still hold their defaults, so capturing them by value would lose what
        // the player typed.
        CLI::App& play =
            Add(commandLine, "play", "Run a script", [this] { return RunPlayCommand(options, script, strict); });
        play.add_option("SCRIPT", script, "A file, or - for standard input")->required();
        play.add_flag("--strict", strict, "Fail on a logged warning");
    }

    void AddRace() {
        CLI::App& command =
            Add(commandLine, "race", "Race one round", [this] { return RunRaceCommand(options, race, timePasses); });
        command.add_option("ROUND", race.round, "Its number in the career, or with --online among the online rounds")
            ->required();
        command.add_flag("--online", race.online,
                         "Under the online rules, with bots at full drive in the other players' places");
        AddSkillOption(command, race.skill);
        command.add_option("--opponents", race.opponents, "How many; the player starts last")->check(CLI::Range(0, 11));
        command.add_option("--kart", race.kart, "The key of a kart of any generation");
        command.add_option("--shots", race.shotsFolder, "A folder for pictures of the grid, the race and the finish");
        // The delimiter splits one word into several values: `2,1,0` sets the three kinds apart,
        // while `2` is a single number.
        command.add_option("--pips", race.pips, "Upgrades bought: N, or ENGINE,TIRES,CHASSIS")->delimiter(',');
        command.add_option("--boosters", race.boosters, "0 for the engine's, 1 for the tyres', or 0,1")->delimiter(',');
        command.add_option("--track", race.track, "A plain race on that circuit instead");
        command.add_option("--reverse", race.reverse, "Its direction: true or false");
        command.add_option("--laps", race.laps, "How many")->check(CLI::PositiveNumber);
        command.add_option("--difficulty", race.difficulty, "Of every bot, in percent");
        command.add_flag("--wait-for-bots", race.waitForBots, "Go on until they have all finished");
        command.add_flag("--passes", timePasses, "Time each pass of drawing apart, which slows every frame");
    }

    void AddCareer() {
        CLI::App& command = Add(commandLine, "career", "Play the career from a new install",
                                [this] { return RunCareerCommand(options, career); });
        // Separate from the skill of `race`; the two commands share the option's wording, not its
        // value.
        AddSkillOption(command, career.skill);
        command.add_option("--to", career.lastRound, "Stop after this round")->check(CLI::PositiveNumber);
    }

    void AddMonkey() {
        CLI::App& command =
            Add(commandLine, "monkey", "Play at random", [this] { return RunMonkeyCommand(options, monkey); });
        command.add_option("--minutes", monkey.minutes, "Of game time")->required()->check(CLI::PositiveNumber);
        command.add_option("--coins", monkey.coins, "To start with");
        command.add_flag("--strict", monkey.strict, "Fail on a logged warning");
    }

    void AddSnapshot() {
        // Has no function of its own, so naming it without `read` or `write` is an error.
        CLI::App& snapshot = *commandLine.add_subcommand("snapshot", "Convert a cloud snapshot")->require_subcommand(1);
        Add(snapshot, "read", "Print FILE as a JSON object of texts", [this] { return ReadSnapshot(snapshotFile); });
        Add(snapshot, "write", "Make FILE from one on standard input", [this] { return WriteSnapshot(snapshotFile); });
        // Given an empty filter, `get_subcommands` lists all that were added; without an argument
        // it would list those already parsed, which is none yet. So this line has to follow both
        // calls above. They can share one member because a run takes one of them.
        for (CLI::App* command : snapshot.get_subcommands({})) command->add_option("FILE", snapshotFile)->required();
    }

    void AddMeasure() {
        CLI::App& measure = *commandLine.add_subcommand("measure", "For tools/benchmark")->require_subcommand(1);
        Add(measure, "start", "Report once the start menu takes input", [this] { return MeasureStart(options); });
        Add(measure, "save", "Time a soft save of a finished career", [this] { return MeasureSoftSave(options); });
        // `--races` is added to what `Add` returns, so it belongs to `memory` and the other two
        // measurements don't accept it.
        Add(measure, "memory", "Watch memory over many races", [this] { return MeasureMemory(options, races); })
            .add_option("--races", races, "How many (100)")
            ->check(CLI::PositiveNumber);
    }

    void AddCircuits() {
        CLI::App& command = Add(commandLine, "circuits", "Check circuits and photograph them",
                                [this] { return RunCircuitsCommand(options, circuits); });
        command.add_option("NAME", circuits.names, "Under Tracks/; all of them by default");
        command.add_option("--shots", circuits.shotsFolder, "Save pictures in this folder");
        command.add_option("--views", circuits.views, "Pictures from the road (5)")->check(CLI::Range(1, 100));
        command.add_option("--look", circuits.look, "Day, Dusk, Night, or a name under Looks/");
        command.add_flag("--reversed", circuits.reversed, "Drive the other way");
    }

    void AddShowroom() {
        CLI::App& command = Add(commandLine, "showroom", "Photograph every kart, driver, cosmetic and clip",
                                [this] { return RunShowroomCommand(options, showroom); });
        command.add_option("FOLDER", showroom.shotsFolder, "For the contact sheets")->required();
        // The default in brackets is plain text. The value itself is set in `ShowroomOptions`, and
        // the two must be changed together.
        command.add_option("--turn", showroom.turn, "Degrees: 0 is from behind, 180 from the front (145)");
    }

    // Held by reference, so the parser must outlive this object; `main` declares it first for that
    // reason.
    CLI::App& commandLine;
    // The parser writes straight into the members below, and their initial values stand for
    // options that are left out.
    RaceRequest race;
    bool timePasses = false;
    CareerRequest career;
    // Empty until parsing has met a command.
    std::function<bool()> chosen;
    PlayedGame::Options options;
    CircuitsOptions circuits;
    MonkeyOptions monkey;
    ShowroomOptions showroom;
    std::string script;
    std::string snapshotFile;
    // Also quoted in the help of `--races`.
    int races = 100;
    bool strict = false;
};

}  // namespace

// The handler covers the whole body, so a failure in building the commands, parsing or running
// becomes one line on standard error and a failing status. The locals, the temporary folder among
// them, are already destroyed by then.
int main(int argc, char** argv) try {
    CLI::App commandLine("Plays Brumblo offscreen, on a virtual clock, as a player would.", "brumblo-playtest");
    Commands commands(commandLine);
    // Returns from `main` by itself on a parse error, and also after `--help`, with the status
    // that the parser picks.
    CLI11_PARSE(commandLine, argc, argv);
    return commands.RunChosen() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "brumblo-playtest: {}\n", error.what());
    return EXIT_FAILURE;
}
