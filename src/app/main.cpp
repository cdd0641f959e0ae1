/*
 * Runs the game for a player: it reads the options, builds the Application from them, and runs
 * frames paced by the real clock until something asks to quit. Whatever is thrown on the way ends
 * in the handler of main, which prints it and returns failure.
 */
#include <fmt/core.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/CommandLine.h"
#include "engine/base/Log.h"
#include "engine/input/Lifecycle.h"
#include "engine/scene/Time.h"
#include "platform/device/DeviceEvents.h"
#include "platform/device/FramePacer.h"
#include "platform/device/System.h"
#include "platform/device/Window.h"

namespace {

int FrameRateLimit(const DeviceEvents& events) {
    // A shade above the display's rate, so that where the display does keep the pace the two never fight.
    const int displayLimit = events.RefreshRate() + 1;
    // With a target of 1000 and a 60 Hz display, this gives 61 with vertical sync and 1000
    // without.
    return Lifecycle::verticalSync ? std::min(Lifecycle::targetFrameRate, displayLimit) : Lifecycle::targetFrameRate;
}

// The parser passes over a settings file that it cannot open as if there were none, and the player would be left
// wondering why their settings do nothing.
void SayIfUnreadable(const std::string& settingsFile) {
    std::error_code ignored;
    // Having no settings file is normal and passes in silence. With the error code given, a failed
    // look at the path returns false rather than throwing.
    if (!std::filesystem::is_regular_file(settingsFile, ignored)) return;
    std::FILE* file = std::fopen(settingsFile.c_str(), "r");
    if (file) {
        std::fclose(file);
        return;
    }
    Log::Warning("Cannot read {}: {}. The game starts without its settings.", settingsFile, std::strerror(errno));
}

// The window is there to be dereferenced, since main leaves the display at Window or sets
// Fullscreen, never None. The events refer to that window, so they are declared after the game and
// destroyed before it.
void Play(Application::Options options) {
    options.engine.utcTicks = System::UtcNowTicks();
    options.engine.systemTickCount = System::TickCount();
    Application game(std::move(options));
    DeviceEvents events(*game.window());
    FramePacer pacer;
    Lifecycle::OnOpenUrl.Subscribe(System::OpenUrl);

    for (events.Pump(); !Lifecycle::quitRequested; events.Pump()) {
        game.SetInBackground(events.isMinimised());
        // This still goes through the Pump in the loop's header, which is how a minimised game
        // learns that it is back.
        if (events.isMinimised()) continue;
        game.RunFrame(pacer.WaitForNextFrame(FrameRateLimit(events)));
        game.window()->Present();
        Time::Loop::SetUtcNow(System::UtcNowTicks());
    }
}

}  // namespace

int main(int argc, char** argv) try {
    Application::Options options{.dataFolder = System::DefaultDataFolder(), .engine = {.sound = Engine::Sound::Device}};

    CLI::App commandLine("Brumblo, a toy-box kart racer.", "brumblo");
    AddGameOptions(commandLine, options);
    commandLine.add_flag_callback(
        "--fullscreen", [&] { options.display = Application::Display::Fullscreen; }, "Fill the screen");
    AddSettingsFile(commandLine, System::DefaultSettingsFile());
    commandLine.set_version_flag("--version", "Brumblo " + System::GameVersion());
    CLI11_PARSE(commandLine, argc, argv);
    // Has to wait for the parsing, which tells whether the player named another file.
    if (commandLine.get_option("--settings")->count() == 0) SayIfUnreadable(System::DefaultSettingsFile());

    Play(std::move(options));
    // A content error in GameManager::OnCreate is caught there and ends in a quit, so this flag
    // carries the failure to the exit status.
    return Lifecycle::failed ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "brumblo: {}\n", error.what());
    return EXIT_FAILURE;
}
