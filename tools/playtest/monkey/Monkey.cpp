/*
 * Plays at random by feeding the game input: each act is drawn from a weighted table, carried out
 * through the played game or the raw input feed, and followed by one frame and perhaps a pause.
 * The monkey's own choices all come from one seeded stream, so a draw added, dropped or moved
 * changes everything that a given seed does afterwards. Keys may stay held from one act to the
 * next, until a later act releases them.
 */
#include "playtest/monkey/Monkey.h"

#include <functional>
#include <numeric>

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/input/Screen.h"
#include "engine/scene/Time.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/touch/TouchArea.h"
#include "karts/dynamics/VehicleDynamicsPlayer.h"
#include "playtest/drivers/TestDriver.h"
#include "race/RaceManager.h"

namespace {

constexpr int FIRST_FINGER = 0, SECOND_FINGER = 1;
constexpr float SMALLEST_SCREEN_SHARE = 0.3f;
constexpr float LONGEST_ABSENCE_SECONDS = 5.0f;
constexpr float LONGEST_DRIVE_SECONDS = 150.0f;
constexpr float LONGEST_PAUSE_SECONDS = 1.5f;
/// Of the acts that follow the last at once: most faults hide in transitions.
constexpr float HASTY_SHARE = 0.5f;

// A time scale of exactly zero counts as paused and gives an empty handle, so callers test for a
// pause and for a missing kart in one go.
Handle<VehicleDynamicsPlayer> KartInARunningRace() {
    return Time::timeScale() == 0.0f ? Handle<VehicleDynamicsPlayer>() : KartToDrive();
}

}  // namespace

Monkey::Monkey(PlayedGame& game, int seed)
    : game(game), random(static_cast<std::uint64_t>(seed)), largestScreen(Screen::size()) {}

void Monkey::Act() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    static constexpr Habit HABITS[] = {
        {44, &Monkey::TapButton}, {8, &Monkey::TapTwoButtonsAtOnce}, {8, &Monkey::TapAnywhere},
        {8, &Monkey::Drag},       {18, &Monkey::PressKey},           {4, &Monkey::HoldOrReleaseKey},
        {2, &Monkey::Resize},     {2, &Monkey::VisitBackground},     {25, &Monkey::DriveForAWhile},
    };
    // The weights add up to 119 and the upper end is left out, so the draw lies between 0 and 118.
    // A new habit needs no change here.
    int draw = random.Range(
        0, std::transform_reduce(std::begin(HABITS), std::end(HABITS), 0, std::plus{}, std::mem_fn(&Habit::weight)));
    // Each weight is taken off the draw until it falls below zero. A draw of 50 becomes 6 after
    // the first habit and -2 after the second, which is the one performed. As the draw is less
    // than the sum, the walk ends inside the table.
    const Habit* habit = HABITS;
    while ((draw -= habit->weight) >= 0) ++habit;
    (this->*habit->act)();

    // This frame runs even when no pause follows, so hasty acts are still a frame apart.
    game.Step();
    if (random.Value() >= HASTY_SHARE) game.Wait(random.Range(0.0f, LONGEST_PAUSE_SECONDS));
}

void Monkey::TapButton() {
    game.TapAt(AnyButton());
}

void Monkey::TapTwoButtonsAtOnce() {
    const Vector2 first = AnyButton();
    const Vector2 second = AnyButton();
    // Both fingers go down before the frame runs, so the game meets the two touches in the same
    // frame. Both may land on one button.
    Input::Feed::TouchDown(FIRST_FINGER, first);
    Input::Feed::TouchDown(SECOND_FINGER, second);
    game.Step();
    Input::Feed::TouchUp(FIRST_FINGER, first);
    Input::Feed::TouchUp(SECOND_FINGER, second);
    Log::Info("Monkey: those two at once");
}

void Monkey::TapAnywhere() {
    const Vector2 pixel = AnyPixel();
    Log::Info("Monkey: taps at {:.0f}, {:.0f}", pixel.x, pixel.y);
    game.TapAt(pixel);
}

void Monkey::Drag() {
    const Vector2 from = AnyPixel();
    const Vector2 to = AnyPixel();
    Log::Info("Monkey: drags from {:.0f}, {:.0f} to {:.0f}, {:.0f}", from.x, from.y, to.x, to.y);
    game.Drag(from, to);
}

void Monkey::PressKey() {
    const Key key = AnyKey();
    Log::Info("Monkey: presses {}", EnumName(key));
    game.Press(key);
}

void Monkey::HoldOrReleaseKey() {
    const Key key = AnyKey();
    const bool down = !Input::IsHeld(key);
    Log::Info("Monkey: {} {}", down ? "holds" : "releases", EnumName(key));
    Input::Feed::SetKey(key, down);
}

void Monkey::Resize() {
    // Scaled from the size at the start and not from the present one, or repeated resizing would
    // shrink the screen further and further.
    const int width = Math::ToInt(largestScreen.x * random.Range(SMALLEST_SCREEN_SHARE, 1.0f));
    const int height = Math::ToInt(largestScreen.y * random.Range(SMALLEST_SCREEN_SHARE, 1.0f));
    Log::Info("Monkey: resizes to {}x{}", width, height);
    game.Resize(width, height);
}

void Monkey::VisitBackground() {
    Log::Info("Monkey: leaves for the background");
    game.VisitBackground(random.Range(0.0f, LONGEST_ABSENCE_SECONDS));
}

void Monkey::DriveForAWhile() {
    if (!KartInARunningRace()) return;
    Log::Info("Monkey: drives");
    // Keys left down by HoldOrReleaseKey would otherwise mix with the driver's steering.
    Input::Feed::ReleaseAll();
    const auto driver = TestDriver::Create(random.Range(0, 2) == 0 ? Skill::Casual : Skill::Expert);
    const float seconds = random.Range(0.0f, LONGEST_DRIVE_SECONDS);
    for (float driven = 0.0f; driven < seconds; driven += game.frameSeconds()) {
        // Looked up anew for each frame, since the race may end or pause under the driver.
        const auto kart = KartInARunningRace();
        if (!kart) return;
        driver->Drive(*kart, game.frameSeconds());
        game.Step();
    }
}

Vector2 Monkey::AnyPixel() {
    return Scale(Vector2{random.Value(), random.Value()}, Screen::size());
}

Vector2 Monkey::AnyButton() {
    const auto buttons = PlayedGame::ButtonsWithinReach();
    if (buttons.empty()) return AnyPixel();
    const TouchArea& button = *buttons[random.Range(0, static_cast<int>(buttons.size()))];
    Log::Info("Monkey: taps {}", button.gameObject().Path());
    return Canvas::WorldToScreen(button.WorldCentre());
}

Key Monkey::AnyKey() {
    // These two lead from screen to screen, so they come up as often as all the others.
    if (random.Range(0, 2) == 0) return random.Range(0, 2) == 0 ? Key::Return : Key::Escape;
    // The upper end is left out, hence the one added to let Key::P come up too.
    return static_cast<Key>(random.Range(0, static_cast<int>(Key::P) + 1));
}
