#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>

#include "app/Application.h"
#include "platform/device/Window.h"
#include "platform/game_services/GameServicesClient.h"
#include "playtest/TemporaryFolder.h"
#include "support/LoopbackListener.h"

// A server that takes the connection and never answers holds the last request until it times out, and the player, who
// has already left, must not be shown a frozen game meanwhile.
TEST(Quitting, TheWindowIsGoneBeforeTheGameWaitsForASilentServer) {
    // Never accepted: the system completes the connection and keeps the request unread.
    const LoopbackListener listener;

    const TemporaryFolder folder;
    std::optional<bool> shownWhenAnswered;
    const auto start = std::chrono::steady_clock::now();
    {
        Application game({.dataFolder = folder.path(),
                          .services = fmt::format("http://127.0.0.1:{}", listener.port()),
                          .display = Application::Display::Offscreen});
        const Window* window = game.window();
        ASSERT_TRUE(window->isShown());
        GameServicesClient::Current()->LoadConfiguration(
            [&shownWhenAnswered, window](const auto&) { shownWhenAnswered = window->isShown(); });
    }
    ASSERT_TRUE(shownWhenAnswered) << "quitting waits for the answer";
    EXPECT_FALSE(*shownWhenAnswered);
    // A request that hears nothing is given up after 3 seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}
