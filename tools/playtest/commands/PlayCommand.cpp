/*
 * Runs a play script: the lines are parsed in full, cut into runs at each `restart`, and carried
 * out one by one through a table from step names to functions. All runs but the last have a child
 * process of their own, so what one run hands to the next has to be on disk. Within a run the game
 * starts lazily, at the first step that needs it, which leaves room for `store` steps to edit the
 * preferences beforehand. Whatever a step throws is thrown again with its line and the texts on
 * screen.
 */
#include "playtest/commands/PlayCommand.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <span>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/input/Screen.h"
#include "platform/preferences/Preferences.h"
#include "playtest/ChildProcess.h"
#include "playtest/Report.h"
#include "playtest/commands/ScriptLine.h"
#include "playtest/drivers/TestDriver.h"

namespace {

using Line = const ScriptLine&;
using Json = nlohmann::ordered_json;

Key KeyNamed(const std::string& name) {
    static const std::map<std::string, Key> KEYS{{"left", Key::Left},
                                                 {"right", Key::Right},
                                                 {"up", Key::Up},
                                                 {"down", Key::Down},
                                                 {"a", Key::A},
                                                 {"d", Key::D},
                                                 {"w", Key::W},
                                                 {"s", Key::S},
                                                 {"space", Key::Space},
                                                 {"left shift", Key::LeftShift},
                                                 {"return", Key::Return},
                                                 {"escape", Key::Escape},
                                                 {"p", Key::P}};
    // The table is in lower case, so "Left Shift" and "left shift" find the same key.
    const auto key = KEYS.find(Text::ToLower(name));
    if (key == KEYS.end()) throw PlaytestFailure("the game has no use for a key named \"" + name + "\"");
    return key->second;
}

Key KeyOf(Line line) {
    // Joins all arguments, so that `key left shift` works without quotes. With no argument the
    // name is empty, and `KeyNamed` refuses it.
    return KeyNamed(Text::Join(line.arguments, " "));
}

Vector2 PixelOf(Line line, std::size_t first) {
    // Takes two arguments from `first` on, as shares of the current screen: 0.5 and 0.25 on 1280
    // by 720 give 640 and 180. A drag reads its end from index 2.
    return Scale({line.Fraction(first), line.Fraction(first + 1)}, Screen::size());
}

void WaitForState(PlayedGame& game, Line line, const char* field) {
    // The state is taken anew at each check; a copy made before the wait would never change.
    game.WaitUntil([&] { return GameState()[field] == line.Word(0); }, line.Word(0),
                   line.SecondsOr(1, PlayedGame::PATIENCE));
}

void WaitUntilGone(PlayedGame& game, Line line) {
    game.WaitUntil([&] { return !PlayedGame::Shows(line.Word(0)); }, "the text to go",
                   line.SecondsOr(1, PlayedGame::PATIENCE));
}

void Expect(PlayedGame&, Line line) {
    // A field that the state does not have reads as null, so `expect name null` holds for it.
    const Json actual = GameState().value(line.Word(0), Json());
    // There are two forms: `expect coins 100` has the value second, and `expect coins > 100` has
    // it third, after the relation.
    const std::string& wanted = line.Word(line.arguments.size() > 2 ? 2 : 1);
    // A string is compared with the word as written, and anything else with the word parsed as
    // JSON, so that 100 is a number. The last argument turns off the parser's exceptions: a word
    // that is not JSON becomes a discarded value, not a parse error.
    const Json expected = actual.is_string() ? Json(wanted) : Json::parse(wanted, nullptr, false);
    const std::string& relation = line.Word(1);
    // Any relation other than > and < means equality. This also serves the short form, where
    // `relation` holds the wanted value itself.
    const bool holds = relation == ">" ? actual > expected : (relation == "<" ? actual < expected : actual == expected);
    if (!holds) throw PlaytestFailure(line.Word(0) + " is " + actual.dump());
}

void Locate(PlayedGame& game, Line line) {
    // Waits for the button to appear, so the reported pixel is that of a button on screen.
    const Vector2 pixel = game.WaitForButton(line.Word(0));
    Report({{"x", pixel.x}, {"y", pixel.y}});
}

void Resize(PlayedGame& game, Line line) {
    game.Resize(Math::ToInt(line.Number(0)), Math::ToInt(line.Number(1)));
}

void Drive(PlayedGame& game, Line line) {
    const Skill skill = line.arguments.empty() ? Skill::Expert : SkillNamed(line.Word(0));
    if (!DriveToFinish(game, skill)) throw PlaytestFailure("the driver did not finish");
}

// Each entry reads its own arguments, by position, and a missing one throws from `ScriptLine`.
// `hold` and `release` only set the state of the key and are given no game to advance, so the
// steps between them decide how long it is down.
const std::map<std::string, void (*)(PlayedGame&, Line)> STEPS{
    {"wait", [](PlayedGame& game, Line line) { game.Wait(line.Seconds(0)); }},
    {"until",
     [](PlayedGame& game, Line line) { game.WaitForText(line.Word(0), line.SecondsOr(1, PlayedGame::PATIENCE)); }},
    {"until-gone", WaitUntilGone},
    {"until-race", [](PlayedGame& game, Line line) { WaitForState(game, line, "raceState"); }},
    {"until-scene", [](PlayedGame& game, Line line) { WaitForState(game, line, "scene"); }},
    {"tap", [](PlayedGame& game, Line line) { game.Tap(line.Word(0), line.SecondsOr(1, PlayedGame::PATIENCE)); }},
    {"tap-at", [](PlayedGame& game, Line line) { game.TapAt(PixelOf(line, 0)); }},
    {"drag", [](PlayedGame& game, Line line) { game.Drag(PixelOf(line, 0), PixelOf(line, 2)); }},
    {"key", [](PlayedGame& game, Line line) { game.Press(KeyOf(line)); }},
    {"hold", [](PlayedGame&, Line line) { Input::Feed::SetKey(KeyOf(line), true); }},
    {"release", [](PlayedGame&, Line line) { Input::Feed::SetKey(KeyOf(line), false); }},
    {"background", [](PlayedGame& game, Line line) { game.VisitBackground(line.SecondsOr(0, 1.0f)); }},
    {"drive", Drive},
    {"resize", Resize},
    {"locate", Locate},
    {"shot", [](PlayedGame& game, Line line) { game.SaveShot(line.Word(0)); }},
    {"state", [](PlayedGame&, Line) { Report(GameState()); }},
    {"expect", Expect},
};

void StorePreference(const std::string& dataFolder, Line line) {
    Preferences::Open(dataFolder);
    // The type follows from the text: 5 is stored as an integer and "fast" as a string. Quotes do
    // not make a number a string, because they are gone by the time the arguments get here.
    if (const std::optional<int> number = Text::Parse<int>(line.Word(1))) {
        Preferences::SetInt(line.Word(0), *number);
    } else {
        Preferences::SetString(line.Word(0), line.Word(1));
    }
    // Opened and closed around a single write, so the preferences are not left open when the game
    // starts.
    Preferences::Close();
}

void RunStep(std::optional<PlayedGame>& game, const PlayedGame::Options& options, Line line) {
    if (line.step == "store") {
        // Only holds until the first other step, since that is what starts the game.
        if (game) throw PlaytestFailure("the store can only be edited before the game starts, or after a restart");
        return StorePreference(options.game.dataFolder, line);
    }
    const auto step = STEPS.find(line.step);
    // Checked before the game is created, so a misspelt first step fails without starting it.
    if (step == STEPS.end()) throw PlaytestFailure("there is no such step");
    // The new game is stepped once, so that the first step finds a frame already run.
    if (!game) game.emplace(options).Step();
    step->second(*game, line);
}

/// From one start of the game to its exit.
void PlayRun(const PlayedGame::Options& options, std::span<const ScriptLine> lines, bool strict) {
    // What ran before in this process, such as another test, may have warned already.
    const int warningsBefore = Log::WarningCount();
    // Stays empty if the run has no steps, or nothing but `store`; then no game is started at all.
    std::optional<PlayedGame> game;
    for (Line line : lines) {
        try {
            RunStep(game, options, line);
            // Checked after every step, so that the failure names the line during which the
            // warning came.
            if (strict && Log::WarningCount() > warningsBefore) throw PlaytestFailure("the game logged a warning");
        } catch (const std::exception& failure) {
            // Whatever went wrong, such as a picture that could not be saved, is told with the line that asked for it.
            throw PlaytestFailure(fmt::format("line {}, `{}`: {}. On screen: [{}]", line.number, line.text,
                                              failure.what(), Text::Join(PlayedGame::VisibleTexts(), " | ")));
        }
    }
}

}  // namespace

bool RunPlayCommand(const PlayedGame::Options& options, const std::string& scriptFile, bool strict) {
    std::ifstream file(scriptFile);
    // A folder opens as a file would, and reads as an empty script that asks for nothing.
    if (scriptFile != "-" && (!file || std::filesystem::is_directory(scriptFile)))
        throw PlaytestFailure("cannot read " + scriptFile);
    // Reads the whole script before anything runs, so a quote left open in the last line fails
    // before the first step. For "-" the file stream, which was opened under that name, is
    // ignored.
    const std::vector<ScriptLine> lines = ScriptLine::ReadAll(scriptFile == "-" ? std::cin : file);

    auto first = lines.begin();
    while (true) {
        // With A, restart, B, restart, C, the loop runs A and B in child processes and leaves C
        // for the call after it.
        const auto restart = std::ranges::find(first, lines.end(), "restart", &ScriptLine::step);
        if (restart == lines.end()) break;
        // A failed child ends the script here, and the later runs are not started.
        if (!RunInChildProcess([&] { PlayRun(options, {first, restart}, strict); })) return false;
        // Steps over the `restart` itself, which has no entry in the table of steps.
        first = restart + 1;
    }
    PlayRun(options, {first, lines.end()}, strict);
    return true;
}
