/*
 * Checks the trophy ceremony: when a finished race leads to it, what it says for each ranking and
 * who stands on the podium. Some tests get there by finishing a race, others hand the details
 * straight to the scene through Visit. The fixture gives round 1 a trophy sequence, without which
 * an exit would not have to lead there.
 */
#include "core/catalogue/GameData.h"
#include "core/rounds/Round.h"
#include "engine/scene/loading/Scenes.h"
#include "menus/UIStartMenu.h"
#include "menus/podium/TrophySceneManager.h"
#include "online/lobby/UIMultiplayerLobbyDriver.h"
#include "race/RaceManager.h"
#include "support/MenuGame.h"
#include "ui/hud/tags/MarkerUI.h"
#include "ui/screens/UITrophyScreen.h"

namespace {

class Podium : public MenuGame {
protected:
    Podium() {
        round(1)->trophyInfo.showTrophySequence = true;
        round(1)->trophyInfo.trophyName = "Tin Cup";
    }

    /// So many online players, given in reverse order; the one in second place has no driver.
    static RacerList Players(int count) {
        RacerList racers;
        // Counting down puts the last place first in the list, so the scene has to go by
        // racePosition and not by list order.
        for (int place = count; place > 0; --place) {
            const auto& racer = racers.emplace_back(std::make_shared<Racer>());
            racer->racePosition = place;
            racer->DriverData = place == 2 ? nullptr : profile().Driver();
            racer->Playerinfo = std::make_shared<PlayerInfo>(profile());
        }
        return racers;
    }

    void Visit(int ranking, const RacerList& racers, bool online) {
        ui().startMenu->Close(false);
        // The details are set through a static call before the scene is loaded, so they are ready
        // when it starts.
        TrophySceneManager::SetupInfo(*round(1), ranking, racers, online);
        Scenes::LoadAsync(RaceManager::TrophySceneName);
        game.Wait(6.0f);
    }
};

TEST_F(Podium, NewStarsLeadToItAndTheFirstExitAsksForAReview) {
    FinishWith(2);
    game.Tap("OnExitBtn");
    game.WaitForText("2nd place!");
    EXPECT_TRUE(Shows("Tin Cup"));

    // The first exit brings up the rating request. Closing it without a rating still marks it as
    // provided, so the player is not asked again.
    game.Press(Key::Escape);
    game.Tap("OnCloseBtn");
    WaitForTheMap();
    EXPECT_TRUE(profile().hasProvidedRating);
    EXPECT_FALSE(ui().trophyScreen->IsShown());
    EXPECT_EQ(record(2).state, Round::State::unlocked);
    EXPECT_EQ(game.warnings(), 0);
}

TEST_F(Podium, ARetryThatWinsNothingNewGoesStraightToTheMap) {
    FinishWith(3);
    game.Tap("OnExitBtn");
    game.WaitForText("1st place!");
    // The second finish earns no stars beyond the first, so this exit leads to the map without a
    // second ceremony.
    game.Tap("OnTryAgainBtn");
    game.WaitForText("COLLECTED");
    EXPECT_FALSE(ui().trophyScreen->IsShown());
    game.Tap("OnExitBtn");
    WaitForTheMap();
}

TEST_F(Podium, TheMessageFollowsTheRanking) {
    struct Case {
        int ranking;
        bool online;
        const char* message;
    };
    // Offline, fourth place gets the consolation. Online, rankings outside the medals, 0 included,
    // get the plain praise and neither trophy nor retry.
    for (const auto& [ranking, online, message] : {
             Case{3, false, "3rd place!"},
             {4, false, "keep trying, better luck next time!"},
             {1, true, "1st place!"},
             {9, true, "Good job"},
             {0, true, "Good job"},
         }) {
        Visit(ranking, {}, online);
        EXPECT_TRUE(Shows(message)) << ranking;
        EXPECT_EQ(Shows("Tin Cup"), !online);
        EXPECT_EQ(Shows("RETRY"), !online);
    }
}

TEST_F(Podium, OnlinePlayersStandInOrderAsFarAsThereArePlaces) {
    // With the rating already settled, the back key below leaves at once.
    profile().hasProvidedRating = true;
    Visit(1, Players(12), true);
    const auto& places = TrophySceneManager::Instance()->driverPositions;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const bool taken = places[i]->gameObject().GetComponentInChildren<UIMultiplayerLobbyDriver>() != nullptr;
        // Index 1 is second place, whose racer has no driver and so leaves an empty spot. It still
        // gets a name marker, as the count below shows.
        EXPECT_EQ(taken, i != 1) << "place " << i + 1;
    }
    EXPECT_EQ(FindObjectsOfType<MarkerUI>().size(), places.size());

    game.Press(Key::Escape);
    EXPECT_TRUE(GameManager::Instance()->postRaceMultiplayer);
    EXPECT_TRUE(FindObjectsOfType<MarkerUI>(true).empty());
}

}  // namespace
