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
