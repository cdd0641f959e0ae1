/*
 * Gives tests a bare engine with the test content, stepped by hand, and a way to catch what is
 * logged. The constructor also resets global state that outlives an engine, so that the order of
 * the tests does not matter to it.
 */
#include "support/TestEngine.h"

#include <algorithm>

#include "app/Application.h"
#include "app/ComponentOrder.h"
#include "core/QualityManager.h"
#include "engine/base/Log.h"
#include "engine/input/Screen.h"
#include "engine/scene/loading/Template.h"

namespace {

Engine::Options WithTestContent(Engine::Options options) {
    // The folders go behind those the caller has already named.
    options.contentFolders.emplace_back(BAKED_DIR "/test-content");
    options.contentFolders.emplace_back(BAKED_DIR "/content");
    return options;
}

}  // namespace

TestEngine::TestEngine(Engine::Options options) : engine(WithTestContent(std::move(options))) {
    RegisterGameComponents();
    // The screen's size is kept by whoever runs the engine, and an earlier test may have left another.
    const Application::Options game;
    Screen::width = game.width;
    Screen::height = game.height;
    // So is the device's quality tier.
    QualityManager::SetQualityLevel(QualityManager::GetDeviceGraphicsLevel());
}

void TestEngine::RunFrames(int count) {
    // Each frame is told the same length of time, however long it really takes.
    for (int frame = 0; frame < count; ++frame) engine.RunFrame(1.0 / framesPerSecond);
}

void TestEngine::RunSeconds(float seconds) {
    // Rounds to whole frames: at 60 frames per second, 0.51 seconds are 30.6 and so 31 frames.
    RunFrames(Math::RoundToInt(seconds * static_cast<float>(framesPerSecond)));
}

Handle<GameObject> TestEngine::Build(std::string_view json) {
    return DataNode::Parse(json, "test.json").As<Template>().Instantiate();
}

LogCapture::LogCapture() {
    // The listener holds this object's address, so the destructor must remove it. It leaves no
    // listener behind rather than an earlier one, so captures cannot be nested.
    Log::SetListener([this](Log::Level level, std::string_view line) {
        lines.emplace_back(line);
        if (level != Log::Level::Info) warnings.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    Log::SetListener({});
}

bool LogCapture::Contains(std::string_view text) const {
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}
