#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "app/Application.h"
#include "engine/base/Handle.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "platform/device/FramePacer.h"
#include "playtest/SoundRecorder.h"

class TouchArea;

/// Something that was asked of the game did not happen.
struct PlaytestFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The real game on a virtual clock, touched only as a player can touch it. One to a process.
/// Whatever waits in vain throws `PlaytestFailure`.
class PlayedGame {
public:
    static constexpr float PATIENCE = 30.0f;  ///< seconds

    struct Options {
        Application::Options game{.display = Application::Display::Offscreen};
        int framesPerSecond = 60;
        bool realtime = false;       ///< keeps pace with the wall clock, as a game with others must
        bool drawShotsOnly = false;  ///< far quicker, for when only the pictures are wanted
        int glimpseEvery = 0;        ///< with `drawShotsOnly`, one frame in so many is drawn all the same
        std::string soundFile;       ///< where to keep what is heard, mixed by the loopback device; see `SoundRecorder`
    };

    explicit PlayedGame(const Options& options);

    /// One frame, drawn to its end if it is drawn at all.
    void Step() { Step(drawsEveryFrame()); }
    void Step(bool draw);
    void Wait(float seconds);
    /// `what` completes "waited in vain for".
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds = PATIENCE);
    void WaitForText(std::string_view text, float seconds = PATIENCE);

    /// The visible buttons that a touch at their centres would hit, front to back: those of that name, or all.
    [[nodiscard]] static std::vector<Handle<TouchArea>> ButtonsWithinReach(std::string_view name = {});
    /// Where a touch would reach a visible button with that handler or object name, in pixels.
    [[nodiscard]] static std::optional<Vector2> FindButton(std::string_view name);
    /// The same, once the button is there and at rest.
    Vector2 WaitForButton(std::string_view name, float seconds = PATIENCE);
    void Tap(std::string_view name, float seconds = PATIENCE) { TapAt(WaitForButton(name, seconds)); }
    void TapAt(Vector2 pixel);
    void Drag(Vector2 fromPixel, Vector2 toPixel);
    void Press(Key key);
    /// Minimises the game for so long, then restores it.
    void VisitBackground(float seconds);
    void Resize(int width, int height);

    [[nodiscard]] static std::vector<std::string> VisibleTexts();
    [[nodiscard]] static bool Shows(std::string_view text);
    /// Runs a frame and saves it as a PNG.
    void SaveShot(const std::string& file);

    [[nodiscard]] bool drawsEveryFrame() const;
    [[nodiscard]] float frameSeconds() const { return 1.0f / static_cast<float>(options.framesPerSecond); }
    /// Real seconds in which the game ran, leaving out those that it spent in the background.
    [[nodiscard]] double secondsInFront() const;
    /// Lines logged at warning or above since this game began.
    [[nodiscard]] int warnings() const { return Log::WarningCount() - warningsBefore; }

private:
    Options options;
    const int warningsBefore = Log::WarningCount();  ///< before the application, whose start may warn
    double secondsAway = 0.0;
    Application application;
    FramePacer pacer;
    std::optional<SoundRecorder> recorder;
};
