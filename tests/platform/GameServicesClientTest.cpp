#include "platform/game_services/GameServicesClient.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

#include "engine/base/MainThread.h"
#include "platform/game_services/RemoteServices.h"
#include "playtest/TemporaryFolder.h"

TEST(GameServicesClient, ASelectionWithNoScreenToShowItIsDeclinedOnTheNextFrame) {
    const TemporaryFolder folder;
    GameServicesClient client({.dataFolder = folder.path()});
    std::optional<std::optional<SavedGamesClient::Metadata>> answer;

    client.ShowSelection({"Saved Games", "career"}, [&](const auto& picked) { answer = picked; });
    EXPECT_FALSE(answer) << "whoever asked may still be setting up for the answer";
    MainThread::Drain();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(*answer);
}

// The install remembers which store's snapshot it has read by the player's id, so a spelling must not change it.
TEST(GameServicesClient, EverySpellingOfAStoresAddressNamesTheSamePlayer) {
    const TemporaryFolder folder;
    const auto idAt = [&](const char* url) {
        return GameServicesClient({.dataFolder = folder.path(), .url = url}).playerId();
    };
    const std::string id = idAt("https://example.org");
    for (const char* same : {"https://Example.ORG", "https://example.org:443", "https://EXAMPLE.org:443/"})
        EXPECT_EQ(idAt(same), id) << same;
    for (const char* other : {"https://example.org:80", "https://example.org:4430", "https://example.net"})
        EXPECT_NE(idAt(other), id) << other;
    EXPECT_EQ(idAt("http://127.0.0.1:80/"), idAt("http://127.0.0.1"));
}

// Something else on the port that begins an answer and never finishes its head, sending a line of it now and then.
TEST(RemoteServices, GivesUpOnAReplyWhoseHeadNeverEnds) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{AF_INET, 0, {inet_addr("127.0.0.1")}, {}};
    socklen_t length = sizeof(address);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);

    RemoteServices remote(fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port)), {});

    // It gives up by itself after 40 seconds, so that a game that waits for ever fails the test rather than hangs it.
    std::thread talker([listener] {
        const int peer = accept(listener, nullptr, nullptr);
        const auto say = [peer](std::string_view text) {
            return send(peer, text.data(), text.size(), MSG_NOSIGNAL) > 0;
        };
        say("HTTP/1.1 200 OK\r\n");
        for (int line = 0; line < 200 && say("X-Wait: a\r\n"); ++line)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        close(peer);
    });

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(remote.Send({"scores"}).status, ServicesEndpoint::Status::Unreachable);
    // A request is allowed 15 seconds in all.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    talker.join();
    close(listener);
}
