#include "app/Application.h"

#include <utility>

#include "app/ComponentOrder.h"
#include "engine/audio/Audio.h"
#include "engine/base/Guarded.h"
#include "engine/input/Input.h"
#include "engine/input/Lifecycle.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "platform/device/System.h"
#include "platform/device/Window.h"
#include "platform/preferences/Preferences.h"

/// The stores and services that the game stands on, open for as long as it runs.
class Application::Platform {
public:
    explicit Platform(const Options& options) { Preferences::Open(options.dataFolder); }
    ~Platform() { Preferences::Close(); }
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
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
    Guarded("Quitting", [] { Lifecycle::OnQuit.Raise(); });
}

void Application::SetInBackground(bool background) {
    if (std::exchange(inBackground, background) == background) return;
    if (background) {
        Input::Feed::ReleaseAll();
        Audio::Current().Suspend();
    }
    Guarded("Going to or from the background", [background] { Lifecycle::OnBackground.Raise(background); });
}
