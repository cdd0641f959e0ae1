#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// The running engine: its modules, and the order of their work in a frame. One exists at a time.
class Engine {
public:
    enum class Sound {
        Silent,    ///< sounds take their time, and nothing is mixed
        Device,    ///< silent if there is none
        Loopback,  ///< mixed into memory, for tests
    };

    struct Options {
        std::vector<std::string> contentFolders;
        Sound sound = Sound::Silent;
        std::int64_t utcTicks = 638'712'864'000'000'000;  ///< the calendar at the start: by default, as 2025 began
        int systemTickCount = 0;
    };

    explicit Engine(const Options& options);
    ~Engine();

    /// Runs the game for a frame in which so much real time has passed.
    void RunFrame(double realSeconds);

    bool drawing = true;  ///< whether frames are drawn, where there are `Graphics` to draw them

private:
    struct Modules;

    void Simulate();
    void Present();

    std::unique_ptr<Modules> modules;
};
