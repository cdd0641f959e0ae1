/*
 * Runs an application frame by frame and feeds it touches, keys and window changes. Time passes
 * through Step, which runs one frame and then lets the recorder listen; only VisitBackground runs
 * a frame of its own. The waits are loops around Step that measure the game's unscaled time, not
 * the wall clock. Button lookups turn canvas places into screen pixels, and the taps hand such
 * pixels back to the input feed.
 */
#include "playtest/PlayedGame.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/Time.h"
#include "engine/scene/loading/Scenes.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/touch/TouchArea.h"

namespace {

constexpr int FINGER = 0;
constexpr float TAP_SECONDS = 0.05f;
constexpr float DRAG_SECONDS = 0.3f;

// Takes the options by value, so the caller's copy keeps its own sound setting.
Application::Options Heard(Application::Options game, const std::string& soundFile) {
    if (!soundFile.empty()) game.engine.sound = Engine::Sound::Loopback;
    return game;
}

}  // namespace

// The sound device has to be chosen before the application is constructed, hence the call in the
// initialiser list. The recorder is declared after the application, so it is destroyed first and
// writes its files while the application still exists.
PlayedGame::PlayedGame(const Options& options) : options(options), application(Heard(options.game, options.soundFile)) {
    if (!options.soundFile.empty()) recorder.emplace(options.soundFile);
}

bool PlayedGame::drawsEveryFrame() const {
    return Graphics::Current() && !options.drawShotsOnly;
}

void PlayedGame::Step(bool draw) {
    // A scene's first frame is the one that frees what the last scene had on the graphics device.
    const bool glimpse =
        options.glimpseEvery > 0 && (Time::frameCount() % options.glimpseEvery == 0 || Scenes::IsLoading());
    // With glimpseEvery at 10, frames 0, 10 and 20 are drawn even if the caller asked for none.
    // The test for a positive value also keeps the modulo from dividing by zero.
    application.SetDrawing(draw || glimpse);
    const int rate = options.framesPerSecond;
    if (!options.realtime) application.AwaitServices();
    // As on a device, the window says before every frame that it is in front.
    application.SetInBackground(false);
    // On the virtual clock a frame lasts 1/rate, by default 1/60 s, however long it took to
    // compute.
    application.RunFrame(options.realtime ? pacer.WaitForNextFrame(rate) : 1.0 / rate);
    if (Graphics* graphics = Graphics::Current()) graphics->Finish();
    if (recorder) recorder->Listen();
}

void PlayedGame::Wait(float seconds) {
    // Stops at the frame nearest to the time asked for, whichever way the clock's rounding falls.
    const double end = Time::unscaledTime() + seconds - 0.5 * frameSeconds();
    while (Time::unscaledTime() < end) Step();
}

void PlayedGame::WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds) {
    const double end = Time::unscaledTime() + seconds;
    // The condition is tested before the clock, so one that already holds costs no frame, and one
    // that comes true on the last frame still counts.
    while (!condition()) {
        if (Time::unscaledTime() >= end)
            throw PlaytestFailure(fmt::format("waited {} s in vain for {}", seconds, what));
        Step();
    }
}

void PlayedGame::WaitForText(std::string_view text, float seconds) {
    WaitUntil([text] { return Shows(text); }, fmt::format("the text \"{}\"", text), seconds);
}

std::vector<Handle<TouchArea>> PlayedGame::ButtonsWithinReach(std::string_view name) {
    const Handle<Canvas> canvas = Canvas::Instance();
    if (!canvas) return {};
    // An area stays only if the canvas names that same area at its centre, which drops buttons
    // covered by another. The result is empty while there is no canvas.
    auto areas = canvas->VisibleAreas(name);
    std::erase_if(areas,
                  [&](const auto& area) { return canvas->AreaAt(Canvas::WorldToScreen(area->WorldCentre())) != area; });
    return areas;
}

std::optional<Vector2> PlayedGame::FindButton(std::string_view name) {
    const auto buttons = ButtonsWithinReach(name);
    if (buttons.empty()) return std::nullopt;
    return Canvas::WorldToScreen(buttons.front()->WorldCentre());
}

Vector2 PlayedGame::WaitForButton(std::string_view name, float seconds) {
    // A button that is still flying in would be gone from under the finger before it lifts. Its stillness is a share
    // of the screen's height, by which the canvas is scaled, so that a small window is not touched any sooner.
    constexpr float STILL_SHARE_OF_HEIGHT = 2.0f / 720.0f;
    std::optional<Vector2> place;
    // Each call compares the button's place with that of the call before, one frame earlier. It
    // therefore takes two sightings in a row, and a button that vanishes starts over. In a window
    // 720 pixels high it must move less than 2 pixels, in one 360 high less than 1.
    const auto hasSettled = [&] {
        const std::optional<Vector2> before = std::exchange(place, FindButton(name));
        return before && place && Distance(*before, *place) < STILL_SHARE_OF_HEIGHT * Screen::size().y;
    };
    WaitUntil(hasSettled, fmt::format("the button {} to come within reach", name), seconds);
    // WaitUntil returns only after hasSettled was true, which requires that place holds a value.
    return *place;
}

void PlayedGame::TapAt(Vector2 pixel) {
    Input::Feed::TouchDown(FINGER, pixel);
    Wait(TAP_SECONDS);
    Input::Feed::TouchUp(FINGER, pixel);
    // Lets the game see the release before the caller goes on; without this frame a following
    // touch could arrive together with it.
    Step();
}

void PlayedGame::Drag(Vector2 fromPixel, Vector2 toPixel) {
    Input::Feed::TouchDown(FINGER, fromPixel);
    Step();
    for (float elapsed = 0.0f; elapsed < DRAG_SECONDS;) {
        // Advanced before the move, so the first move already leaves the starting point; 0.3 s
        // makes about 18 moves at 60 frames a second.
        elapsed += frameSeconds();
        Input::Feed::TouchMove(FINGER, Math::Lerp(fromPixel, toPixel, elapsed / DRAG_SECONDS));
        Step();
    }
    Input::Feed::TouchUp(FINGER, toPixel);
    Step();
}

void PlayedGame::Press(Key key) {
    Input::Feed::SetKey(key, true);
    Wait(TAP_SECONDS);
    Input::Feed::SetKey(key, false);
    Step();
}

void PlayedGame::VisitBackground(float seconds) {
    application.SetInBackground(true);
    application.SetInBackground(false);
    // The whole absence reaches the game as a single long frame, and is added to secondsAway so
    // that secondsInFront can take it off again.
    application.RunFrame(seconds);
    if (recorder) recorder->Listen();
    secondsAway += seconds;
}

double PlayedGame::secondsInFront() const {
    return Time::unscaledTime() - secondsAway;
}

void PlayedGame::Resize(int width, int height) {
    Screen::width = std::max(width, 1);
    Screen::height = std::max(height, 1);
    Step();
}

std::vector<std::string> PlayedGame::VisibleTexts() {
    const Handle<Canvas> canvas = Canvas::Instance();
    return canvas ? canvas->VisibleTexts() : std::vector<std::string>();
}

bool PlayedGame::Shows(std::string_view text) {
    return std::ranges::any_of(VisibleTexts(),
                               [text](const std::string& label) { return label.find(text) != label.npos; });
}

void PlayedGame::SaveShot(const std::string& file) {
    // Forces drawing, since with drawShotsOnly the frame before may not have been drawn.
    Step(true);
    if (!Graphics::Current()) throw PlaytestFailure("there are no pictures with --no-render");

    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    const std::string png = Graphics::Current()->ReadScreen()->EncodePng();
    // Flushing inside the test also catches errors that show up only when the buffer is written
    // out.
    if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) throw PlaytestFailure("cannot write " + file);
}
