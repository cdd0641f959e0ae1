#include "platform/game_services/GameServicesClient.h"

#include <gtest/gtest.h>

#include "engine/base/MainThread.h"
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
