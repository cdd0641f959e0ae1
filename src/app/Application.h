#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"

class Graphics;
class Window;

/// The whole game, started and ready for its first frame. The player's program and the playtest tool differ only in
/// where their time and input come from.
class Application {
public:
    enum class Display { Window, Fullscreen, Offscreen, None };

    struct Options {
        std::string dataFolder;
        std::string server;             ///< HOST[:PORT] of the race server; empty for none
        std::string services;           ///< URL of the game services; empty for the store in `dataFolder`
        std::string servicesAuthority;  ///< PEM file that vouches for their certificate, if the system does not
        std::string playerName;         ///< of a new account
        Display display = Display::Window;
        int width = 1280;
        int height = 720;
        Engine::Options engine;
    };

    /// Throws `std::runtime_error`, with a line meant for the player, when the game cannot start.
    explicit Application(Options options);
    /// An orderly exit: the game gets to save.
    ~Application();

    void RunFrame(double realSeconds) { engine->RunFrame(realSeconds); }
    void SetDrawing(bool drawing) { engine->drawing = drawing; }
    /// Blocks until the game services have answered, so that a virtual clock replays the same game.
    void AwaitServices();
    /// No frames are to be run while the game is in the background.
    void SetInBackground(bool background);

    /// Null for `Display::None`.
    [[nodiscard]] Window* window() const { return window_.get(); }

private:
    struct Platform;

    std::unique_ptr<Platform> platform;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Graphics> graphics;
    std::unique_ptr<Engine> engine;
    bool inBackground = false;
};
