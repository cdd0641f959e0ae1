#include "app/Application.h"

#include <utility>

#include "app/ComponentOrder.h"
#include "engine/audio/Audio.h"
#include "engine/base/Guarded.h"
#include "engine/base/MainThread.h"
#include "engine/input/Input.h"
#include "engine/input/Lifecycle.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/loading/Scenes.h"
#include "platform/analytics/AnalyticsLog.h"
#include "platform/device/System.h"
#include "platform/device/Window.h"
#include "platform/game_services/GameServicesClient.h"
#include "platform/multiplayer/MultiplayerClient.h"
#include "platform/preferences/Preferences.h"

namespace {

struct OpenPreferences {
    explicit OpenPreferences(const std::string& folder) { Preferences::Open(folder); }
    ~OpenPreferences() { Preferences::Close(); }
    OpenPreferences(const OpenPreferences&) = delete;
    OpenPreferences& operator=(const OpenPreferences&) = delete;
};

}  // namespace

/// The stores and services that the game stands on, open for as long as it runs.
struct Application::Platform {
    explicit Platform(const Options& options)
        : preferences(options.dataFolder),
          analytics(options.dataFolder + "/analytics.jsonl"),
          services({options.dataFolder, options.services, options.servicesAuthority, options.playerName}) {
        System::dataFolder = options.dataFolder;
        MultiplayerClient::Instance().server = options.server;
    }
    ~Platform() { MultiplayerClient::Instance().HangUpAll(); }
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    OpenPreferences preferences;  ///< first, since it creates and locks the folder
    AnalyticsLog analytics;
    GameServicesClient services;
};

Application::Application(Options options) : platform(std::make_unique<Platform>(options)) {
    options.engine.contentFolders.push_back(System::ContentFolder());
    Screen::width = options.width;
    Screen::height = options.height;
    if (options.display != Display::None) {
        const bool offscreen = options.display == Display::Offscreen;
        window_ = std::make_unique<Window>(Window::Options{.width = options.width,
                                                           .height = options.height,
                                                           .fullscreen = options.display == Display::Fullscreen,
                                                           .offscreen = offscreen});
        graphics = std::make_unique<Graphics>(offscreen ? Graphics::Output::Offscreen : Graphics::Output::Window);
    }
    engine = std::make_unique<Engine>(options.engine);
    RegisterGameComponents();
    Scenes::LoadAsync("Startup");
}

Application::~Application() {
    // The last answers of the game services may be a slow server's to give, and a window that stood frozen over them
    // would look like a game that had hung rather than one that had been left.
    if (window_) window_->Hide();
    Audio::Current().Suspend();
    Guarded("Quitting", [] { Lifecycle::OnQuit.Raise(); });
    // The last save is a chain of requests, each made by the answer to the one before.
    do {
        AwaitServices();
    } while (MainThread::Drain());
}

void Application::AwaitServices() {
    platform->services.WaitUntilIdle();
}

void Application::SetInBackground(bool background) {
    if (std::exchange(inBackground, background) == background) return;
    if (background) {
        Input::Feed::ReleaseAll();
        Audio::Current().Suspend();
    }
    Guarded("Going to or from the background", [background] { Lifecycle::OnBackground.Raise(background); });
}
