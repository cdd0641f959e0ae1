#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

/// An engine on a virtual clock with an empty world, on a screen of the size that the game starts with. It knows all of
/// the game's components, and finds assets in tests/content first and in the game's content second.
class TestEngine {
public:
    explicit TestEngine(Engine::Options options = {});

    void RunFrames(int count);
    void RunSeconds(float seconds);

    /// Builds an object from its description, as a template would.
    static Handle<GameObject> Build(std::string_view json);

    double framesPerSecond = 60.0;

private:
    Engine engine;
};

/// Collects what is logged while it exists.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    [[nodiscard]] bool Contains(std::string_view text) const;

    std::vector<std::string> lines;
    std::vector<std::string> warnings;  ///< and errors
};
