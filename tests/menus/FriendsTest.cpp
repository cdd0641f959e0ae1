/*
 * Checks where friends appear in the menus: ranked rows beside the map, pins on the rounds and
 * name tags for other players. Friends enter through the social cache and a menu refresh, after
 * which the tests read rows and pins back from the live objects. The tag tests add a photo file on
 * disk, whose state decides when the tag is made and whose name it bears.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

#include "core/GameScreens.h"
#include "core/catalogue/GameData.h"
#include "core/catalogue/cosmetics/CosmeticData.h"
#include "core/catalogue/drivers/DriverData.h"
#include "core/rounds/Round.h"
#include "core/save/GPGSSavedGamesAdaptor.h"
#include "core/save/snapshot/Snapshot.h"
#include "engine/assets/Assets.h"
#include "engine/render/resources/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "menus/friends/UIplayerPortrait.h"
#include "menus/friends/UIsocialSidebarItem.h"
#include "support/MenuGame.h"
#include "ui/hud/tags/MarkerUI.h"

namespace {

using testing::ElementsAre;

class Friends : public MenuGame {
protected:
    static SocialFriends::PlayerData Friend(const std::string& name, int round) {
        return {.roundNum = round, .playerId = name, .isFriend = true, .alias = name, .displayName = name};
    }

    static void Meet(const std::vector<SocialFriends::PlayerData>& players) {
        SocialFriends::AddPlayersToCache(players);
        GameScreens::RefreshMenus();
    }

    /// The rows that have slid in, top first.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const auto& row : FindObjectsOfType<UIsocialSidebarItem>()) {
            // A row that is still to the side has a non-zero x. Once the map closes this leaves
            // the list empty, even if the row objects still exist.
            if (row->transform().localPosition().x != 0.0f) continue;
            std::string& text = rows.emplace_back();
            // A bar ends each label, so a whole row compares as one string such as "2.|ADA|ROUND
            // 2|".
            for (const auto& label : row->gameObject().GetComponentsInChildren<Label>()) text += label->text() + "|";
        }
        return rows;
    }

    /// The player's own pin comes first.
    static std::vector<int> PinnedRounds() {
        std::vector<int> rounds;
        for (const auto& pin : FindObjectsOfType<UIplayerPortrait>()) rounds.push_back(pin->currentRound);
        return rounds;
    }
};

TEST_F(Friends, TheSidebarRanksThemWithThePlayerWhileTheMapIsOpen) {
    auto stranger = Friend("Stranger", 9);
    stranger.isFriend = false;
    // The stranger is no friend and Unknown has no round, so neither gets a row. The longest name
    // is cut after fourteen characters.
    Meet({Friend("Ada", 2), stranger, Friend("Unknown", 0), Friend("Bartholomew Röck Jr", 12)});
    OpenMap();
    game.Wait(1.0f);
    EXPECT_THAT(Rows(), ElementsAre("1.|BARTHOLOMEW Rö|ROUND 12|", "2.|ADA|ROUND 2|", "3.|ME|ROUND 1|"));

    game.Tap("OnBackBtn");
    EXPECT_THAT(Rows(), ElementsAre());
}

TEST_F(Friends, ClosingTheTableLetsGoOfAssetsThatNothingHolds) {
    for (const bool slideOut : {true, false}) {
        OpenMap();
        game.Wait(1.0f);
        // The weak pointer does not keep the texture alive. The assertion below shows that
        // something else still holds it, so its later expiry proves a release.
        const std::weak_ptr<const Texture> dropped = Assets::Load<Texture>("PaintShop/NumberPlates/Numbers");
        ASSERT_FALSE(dropped.expired());
        game.Tap(slideOut ? "OnBackBtn" : "OnShopBtn");
        game.Wait(1.0f);
        EXPECT_TRUE(dropped.expired()) << (slideOut ? "back to the start menu" : "into the shop");
        game.Tap("OnBackBtn");
        game.Wait(1.0f);
    }
}

TEST_F(Friends, TheMapPinsOneToARoundAndClearsTheWayForThePlayer) {
    // B and C share round 7 and so share one pin, while round 100000 has no place on the map. With
    // the player's own pin first, that leaves 1, 7, 5, 2.
    Meet({Friend("A", 2), Friend("B", 7), Friend("C", 7), Friend("D", 5), Friend("Beyond the map", 100000)});
    round(1)->boosters[0] = true;
    profile().SetCoins(GameData::boosters()[2]->price);
    OpenPreRacePopup();
    EXPECT_THAT(PinnedRounds(), ElementsAre(1, 7, 5, 2));

    game.Tap("SkipRound");
    game.Tap("OnOkBtn");
    game.Wait(4.0f);
    // Skipping round 1 moves the player on, and the friend's pin on round 2 makes way. The
    // player's own entry may hold any round here.
    EXPECT_THAT(PinnedRounds(), ElementsAre(testing::_, 7, 5));
}

TEST_F(Friends, ThePlayerIsRankedAtTheRoundThatTheirWinHasJustUnlocked) {
    Meet({Friend("Ada", 1)});
    // Winning round 1 unlocks round 2, which must put the player above Ada although no race was
    // run there.
    FinishWith(1);
    game.Tap("OnExitBtn");
    WaitForTheMap();
    game.Wait(5.0f);
    game.Tap("OnBackBtn");
    game.Wait(1.0f);
    EXPECT_THAT(Rows(), testing::IsSupersetOf({"1.|ME|ROUND 2|", "2.|ADA|ROUND 1|"}));
}

// A career picked from the cloud replaces this one between two visits to the map, with no new load of the menus.
TEST_F(Friends, ACareerFromTheCloudIsRankedAtItsOwnRound) {
    Meet({Friend("Ada", 3)});
    namespace SaveSystem = PellomarKit::SaveSystem;
    const auto cloud = FindObjectOfType<SaveSystem::GPGSSavedGamesAdaptor>();
    ASSERT_TRUE(cloud);
    // Five round records put the player at round 5, ahead of Ada at round 3.
    cloud->Load(SaveSystem::Snapshot::Write({{"rounds", "2:3:0:0:0,2:3:0:0:0,2:3:0:0:0,2:3:0:0:0,2:0:0:0:0"}}));
    game.Wait(0.5f);
    OpenMap();
    game.Wait(1.0f);
    EXPECT_THAT(Rows(), testing::IsSupersetOf({"1.|ME|ROUND 5|", "2.|ADA|ROUND 3|"}));
}

TEST_F(Friends, ThePlayersRowWearsTheHelmetOfTheDriverChosenInTheShop) {
    profile().SetCoins(100000);
    Meet({});
    OpenMap();
    const auto before = profile().Driver();
    for (const char* button : {"OnShopBtn", "OnDriversBtn", "OnNextItemBtn", "OnChooseItemBtn"}) game.Tap(button);
    game.Wait(1.0f);
    // Guards the test itself: with the old driver still chosen, the helmet comparison would prove
    // nothing.
    ASSERT_NE(profile().Driver(), before);
    game.Tap("OnBackBtn");
    game.Wait(1.0f);

    const auto rows = FindObjectsOfType<UIsocialSidebarItem>();
    const auto me =
        std::ranges::find_if(rows, [](const auto& row) { return row->playerData && row->playerData->isLocal; });
    ASSERT_NE(me, rows.end());
    const auto helmets = (*me)->gameObject().GetComponentsInChildren<Sprite>();
    const auto worn = profile().Driver()->SelectedHelmet()->iconSprite;
    EXPECT_TRUE(std::ranges::any_of(helmets, [&](const auto& sprite) { return sprite->image == worn; }));
}

// Sets up a remote player whose ID matches a cached friend but whose name differs, so the name on
// the finished tag shows which source was used. The members have their values before the
// constructor body runs, which is why it can already use them.
class NameTag : public Friends {
protected:
    NameTag() {
        Meet({ada});
        player->gameCenterID = ada.playerId;
        player->name = "Player 7";
        player->IsLocal = false;
    }

    void Request() {
        // The callback may run during this call or seconds later. Until it does, the handle stays
        // empty, and that is how the tests see a tag still waiting.
        MarkerUI::CreateMarkerFromGameCenter(player, 0, {}, &ui().transform(), {},
                                             [this](MarkerUI& made, int) { tag = &made; });
    }

    void WritePhoto(const std::string& bytes) const {
        // Opening the stream truncates the file, so a second call replaces the earlier bytes
        // instead of adding to them.
        std::ofstream(ada.profilePhotoPath(), std::ios::binary) << bytes;
    }

    const SocialFriends::PlayerData ada = Friend("Ada", 1);
    const std::shared_ptr<PlayerInfo> player = std::make_shared<PlayerInfo>(profile());
    Handle<MarkerUI> tag;
};

TEST_F(NameTag, WithoutAPhotoItIsMadeAtOnceUnderThePlayersOwnName) {
    Request();
    // No wait comes before this check: without a photo file the tag must be made within the
    // request itself.
    ASSERT_TRUE(tag);
    EXPECT_EQ(player->name, "Player 7");
    EXPECT_FALSE(tag->portraitTex->image);
}

TEST_F(NameTag, ItWaitsForAPhotoThatIsStillArriving) {
    // The file exists but is no readable image, which counts as a download still under way.
    WritePhoto("half a picture");
    Request();
    game.Wait(2.0f);
    EXPECT_FALSE(tag);

    // A complete PNG takes the place of the half one. The waiting tag must notice it within 0.6
    // seconds and then take the friend's name.
    WritePhoto(profile().playerPortrait()->EncodePng());
    game.Wait(0.6f);
    ASSERT_TRUE(tag);
    EXPECT_EQ(player->name, "Ada");
    EXPECT_TRUE(tag->portraitTex->image);
}

TEST_F(NameTag, ItGivesUpOnABrokenPhotoAfterFiveSeconds) {
    WritePhoto("no picture");
    Request();
    // 4.8 seconds is just short of the limit and 5.4 just past it. After giving up, the tag shows
    // its sprite portrait instead of the photo.
    game.Wait(4.8f);
    EXPECT_FALSE(tag);
    game.Wait(0.6f);
    ASSERT_TRUE(tag);
    EXPECT_TRUE(tag->portraitSprite->image);
}

}  // namespace
