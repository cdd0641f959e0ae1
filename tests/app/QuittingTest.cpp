#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

#include "app/Application.h"
#include "platform/device/Window.h"
#include "platform/game_services/GameServicesClient.h"
#include "playtest/TemporaryFolder.h"

// A server that takes the connection and never answers holds the last request until it times out, and the player, who
// has already left, must not be shown a frozen game meanwhile.
TEST(Quitting, TheWindowIsGoneBeforeTheGameWaitsForASilentServer) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{AF_INET, 0, {inet_addr("127.0.0.1")}, {}};
    socklen_t length = sizeof(address);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    // Never accepted: the system completes the connection and keeps the request unread.
    ASSERT_EQ(listen(listener, 1), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);

    const TemporaryFolder folder;
    std::optional<bool> shownWhenAnswered;
    const auto start = std::chrono::steady_clock::now();
    {
        Application game({.dataFolder = folder.path(),
                          .services = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port)),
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
    close(listener);
}
