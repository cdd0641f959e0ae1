/*
 * Takes three measurements of a running game, each of which starts its own game, brings it to the
 * state of interest and reports a single JSON result. The start is timed from outside, so its
 * function merely announces when the menu is ready. The soft save is timed here, call by call, on
 * a profile filled to the end of the career. Memory is read as a peak over repeated trips from
 * race to menus to shop, and growth is what the peak gains after the first round of distinct
 * races.
 */
#include "playtest/commands/MeasureCommand.h"

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/catalogue/GameData.h"
#include "core/rounds/RoundDatabase.h"
#include "engine/scene/loading/Scenes.h"
#include "menus/UIModeMenu.h"
#include "menus/shop/ShopMenu.h"
#include "playtest/Report.h"
#include "playtest/Timings.h"
#include "playtest/race/TestRace.h"
#include "ui/UImanager.h"
#include "ui/screens/UIPreRacePopup.h"

namespace {

constexpr int SAMPLES = 200;
constexpr int DISTINCT_RACES = 10;
constexpr float SECONDS_IN_MENUS = 3.0f;
constexpr const char* PLAY_BUTTON = "OnPlayBtn";

// Changes the profile and the catalogue in memory. It needs a started game, whose data it fills
// in.
void FinishCareer(PlayerSettings& profile) {
    profile.tutorialActive = false;
    for (RoundSaveData& round : profile.roundData) {
        round.state = RoundSaveData::State::unlocked;
        round.SetStars(RoundSaveData::MAX_STARS);
        round.coinsCollected = 25;
        round.bestRaceTime = 101.2345f;
        round.bestLapTime = 33.4567f;
    }
    for (const auto& kart : GameData::karts()) {
        kart->Grant();
        for (auto& upgrade : kart->upgrades) upgrade.RestorePipPurchases(upgrade.maxPips);
    }
    for (const auto& driver : GameData::drivers()) driver->Grant();
    for (const auto& cosmetic : GameData::GetAllCosmetics()) cosmetic->Grant();
}

void ReturnToMenus(PlayedGame& game) {
    // Lets the finished race run on for a while before it is left.
    game.Wait(SECONDS_IN_MENUS);
    GameManager::Instance()->ExitRace(false, false);
    game.WaitUntil([] { return Scenes::ActiveName() == GameManager::MENU_SCENE_NAME; }, "the menus");
    game.Wait(SECONDS_IN_MENUS);
}

/// The garage, on top of all that the map has loaded, is as much as the menus ever hold.
void VisitShop(PlayedGame& game) {
    const UImanager& ui = *UImanager::Instance();
    // The popup left open over the map is closed first, without a transition to wait for.
    ui.modeMenu->preRace->CloseWithoutTransition();
    ui.modeMenu->OnShopButton();
    game.Wait(SECONDS_IN_MENUS);
    // Back is invoked only if the shop did open, so that it does not act on another screen.
    if (!ui.shopMenu->IsShown()) return;
    ui.OnBackButton.Invoke();
    game.Wait(SECONDS_IN_MENUS);
}

}  // namespace

bool MeasureStart(PlayedGame::Options options) {
    // The options were passed by value, so these changes stay within this measurement.
    options.realtime = true;
    options.game.engine.sound = Engine::Sound::Device;
    PlayedGame game(options);
    game.WaitUntil([] { return PlayedGame::FindButton(PLAY_BUTTON).has_value(); }, "the start menu");
    Report({{"ready", true}});
    return true;
}

bool MeasureSoftSave(const PlayedGame::Options& options) {
    PlayedGame game(options);
    game.WaitForButton(PLAY_BUTTON);
    PlayerSettings& profile = *PlayerSettings::Local();
    FinishCareer(profile);
    GameSaver::allowCloudSaving = true;

    std::vector<double> saveMs;
    for (int i = 0; i < SAMPLES; ++i) {
        // Changes the profile before each save, so that no two saves in a row have the same
        // content to write.
        profile.AddCoins(1, false);
        saveMs.push_back(MillisecondsOf(GameSaver::SoftSave));
        // Lies outside the timed call, and lets a second of the game pass between saves.
        game.Wait(1.0f);
    }
    Report({{"rounds", profile.roundData.size()},
            {"softSaveMsP50", Rounded(Percentile(saveMs, 50))},
            {"softSaveMsP99", Rounded(Percentile(saveMs, 99))}});
    return true;
}

bool MeasureMemory(PlayedGame::Options options, int races) {
    options.drawShotsOnly = true;
    // At 60 frames per second this draws one frame in 30.
    options.glimpseEvery = options.framesPerSecond / 2;
    options.game.engine.sound = Engine::Sound::Device;
    PlayedGame game(options);
    game.WaitForButton(PLAY_BUTTON);
    game.Wait(SECONDS_IN_MENUS);

    const int rounds = static_cast<int>(RoundDatabase::Instance()->AllRounds.size());
    double peakAfterFirstTurn = 0.0;
    for (int race = 0; race < races; ++race) {
        // Evaluated from left to right, the remainder is multiplied before it is divided, which
        // spreads ten races over all rounds. With 50 rounds, race 3 gives 1 + 3 * 50 / 10 = 16,
        // and so does race 13; the highest is 46.
        RunTestRace(game, {.round = 1 + race % DISTINCT_RACES * rounds / DISTINCT_RACES, .laps = 1, .opponents = 11});
        ReturnToMenus(game);
        VisitShop(game);
        // Frozen after the tenth race. With one to ten races the last of them still updates it, so
        // the growth comes out near zero and says nothing about leaks.
        if (race < DISTINCT_RACES) peakAfterFirstTurn = PeakRssMb();
    }
    Report({{"races", races},
            {"peakRssMb", Rounded(PeakRssMb())},
            {"growthMb", Rounded(PeakRssMb() - peakAfterFirstTurn)}});
    return true;
}
