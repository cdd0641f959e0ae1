/*
 * Exercises the friends cache and the rating popup inside a running game that each test starts
 * anew. The friends tests put players, scores or picture files in place and read back what the
 * cache or a player's photo makes of them. The popup tests tap its buttons and catch the links
 * sent through Lifecycle::OnOpenUrl. Those subscriptions capture locals of the test, so each is
 * removed before the test returns.
 */
#include <filesystem>
#include <fstream>

#include "core/GameManager.h"
#include "core/settings/GameSettings.h"
#include "engine/input/Lifecycle.h"
#include "platform/device/System.h"
#include "services/AskForReview.h"
#include "services/friends/SocialFriends.h"
#include "support/MenuGame.h"
#include "ui/popups/UIPopupsContainer.h"

using namespace SocialFriends;
using Friends = MenuGame;
using Review = MenuGame;

TEST_F(Friends, TheCacheReplacesPlayersAndKeepsScoresOnTheMap) {
    // A build may open fewer rounds than the database holds; the map then ends sooner.
    GameManager::Instance()->maxRoundPlayable = 20;
    // Sending x a second time must leave one entry, not two. The replaced entry ends up behind y,
    // which is why y is expected at index 0 and x at index 1.
    AddPlayersToCache({{.playerId = "x", .alias = "Old"}, {.roundNum = 4, .playerId = "y"}});
    AddPlayersToCache({{.playerId = "x", .alias = "New"}});
    // INT64_MAX has to come down to the 20 playable rounds, -5 must leave y on round 4, and a
    // score for an unknown player must not add an entry.
    OnReceivedScores({{"x", INT64_MAX}, {"y", -5}, {"stranger", 3}});
    ASSERT_EQ(playerCache.size(), 2u);
    EXPECT_EQ(playerCache[0].roundNum, 4);
    EXPECT_EQ(playerCache[1].alias, "New");
    EXPECT_EQ(playerCache[1].roundNum, 20);
}

TEST_F(Friends, APhotoIsOnlyEverAPictureInTheDataFolder) {
    std::filesystem::copy_file(System::ContentFolder() + "/UI/Icons/Star.png", dataFolder.path() + "/g123.png");
    std::ofstream(dataFolder.path() + "/noise.png") << "no picture";
    struct Case {
        const char* id;
        bool hasPhoto;
    };
    // The colon in g:123 does not keep it from finding g123.png, while ./g123 gets nothing
    // although, read as a path, it would name the same file.
    for (const auto [id, hasPhoto] : {Case{"g:123", true}, {"./g123", false}, {"noise", false}, {"nobody", false}})
        EXPECT_EQ(PlayerData{.playerId = id}.profilePhoto() != nullptr, hasPhoto) << id;
}

TEST_F(Review, ThePromptOpensItsLinksAndGoesOnOnce) {
    std::vector<std::string> opened;
    Lifecycle::OnOpenUrl.Subscribe(&opened, [&](const std::string& url) { opened.push_back(url); });
    int completions = 0;
    ui().popups->pleaseRatePopup->Open([&] { ++completions; });
    game.Tap("EmailSupport");
    game.Tap("OnYesBtn");
    // Escape comes right after the answer, so a second way of closing the popup must not run the
    // completion again.
    game.Press(Key::Escape);
    game.Wait(2.0f);
    Lifecycle::OnOpenUrl.Unsubscribe(&opened);

    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0].find("?subject=Brumblo%20feedback&body=Please%20tell%20us"), std::string::npos);
    EXPECT_EQ(opened[1], GameSettings::Instance()->storePageURL);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(profile().hasProvidedRating);
    // The two bytes of the UTF-8 letter are escaped one by one, and a space becomes %20 rather
    // than a plus sign.
    EXPECT_EQ(AskForReview::MyEscapeURL("a b+c~*_\xC3\xA9\n"), "a%20b%2Bc%7E*_%C3%A9%0A");
}

TEST_F(Review, AnEmptyAddressOpensNothing) {
    // The addresses are settings that a build may leave out.
    auto& settings = const_cast<GameSettings&>(*GameSettings::Instance());
    settings.storePageURL.clear();
    settings.supportEmail.clear();
    int opened = 0;
    Lifecycle::OnOpenUrl.Subscribe(&opened, [&](const std::string&) { ++opened; });
    ui().popups->pleaseRatePopup->Open({});
    game.Tap("EmailSupport");
    game.Tap("OnYesBtn");
    game.Wait(2.0f);
    Lifecycle::OnOpenUrl.Unsubscribe(&opened);
    EXPECT_EQ(opened, 0);
}
