/*
 * Builds, restarts and tears down a whole game over a temporary data folder, which outlives a
 * restart but is replaced by a reinstall.
 */
#include "core/GameFixture.h"

#include "platform/device/System.h"

GameFixture::GameFixture() {
    Reinstall();
}

GameFixture::~GameFixture() {
    Preferences::Close();
}

void GameFixture::Restart(const Callback& tamper) {
    // The old engine must go before the store is reopened, and `tamper` must run before the new
    // game reads it.
    engine.reset();
    Preferences::Open(dataFolder->path());
    Invoke(tamper);
    Start();
}

void GameFixture::Reinstall() {
    // The store is closed first, since replacing the folder destroys the old one.
    Preferences::Close();
    dataFolder.emplace();
    Restart();
}

void GameFixture::Start() {
    engine.emplace(Engine::Options{.contentFolders = {System::ContentFolder() + "/../test-content/Core"}});
    TestEngine::Build(R"({"components": {"GameManager": {}}})");
    engine->RunFrames(1);
}
