#include "platform/game_services/GameServicesClient.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "engine/base/MainThread.h"
#include "platform/game_services/RemoteServices.h"
#include "playtest/TemporaryFolder.h"
#include "support/LoopbackListener.h"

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

namespace {

/// Asks for scores of something else on a port of this machine, which begins its answer, or the handshake of a secure
/// one, and never finishes it, sending a little more now and then; how long the request took to fail.
std::chrono::steady_clock::duration TimeToGiveUp(const char* scheme, std::string_view opening, std::string_view drip) {
    const LoopbackListener listener;
    RemoteServices remote(fmt::format("{}://127.0.0.1:{}", scheme, listener.port()), {});

    // It gives up by itself after 40 seconds, so that a game that waits for ever fails the test rather than hangs it.
    std::thread talker([&listener, opening, drip] {
        const int peer = listener.Accept();
        std::array<char, 4096> request{};
        // The request, or the greeting that opens a handshake.
        if (recv(peer, request.data(), request.size(), 0) > 0) {
            const auto say = [peer](std::string_view text) {
                return send(peer, text.data(), text.size(), MSG_NOSIGNAL) > 0;
            };
            say(opening);
            for (int line = 0; line < 200 && say(drip); ++line)
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        close(peer);
    });

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(remote.Send({"scores"}).status, ServicesEndpoint::Status::Unreachable);
    const auto taken = std::chrono::steady_clock::now() - start;
    talker.join();
    return taken;
}

}  // namespace

// A request is allowed 15 seconds in all.
TEST(RemoteServices, GivesUpOnAReplyWhoseHeadNeverEnds) {
    EXPECT_LT(TimeToGiveUp("http", "HTTP/1.1 200 OK\r\n", "X-Wait: a\r\n"), std::chrono::seconds(20));
}

TEST(RemoteServices, GivesUpOnASecureHandshakeThatNeverEnds) {
    // The record that opens the server's half of a handshake, promising 16 KB.
    const std::string_view record("\x16\x03\x03\x40\x00", 5);
    EXPECT_LT(TimeToGiveUp("https", record, "\x02"), std::chrono::seconds(20));
}
