/*
 * Switches the career's part of the mode menu between its half-screen and full-screen layouts.
 * Open picks the group to show and passes the same state on to the level map, while a tap on the
 * panel goes to the mode menu, which decides on the change of state.
 */
#include "menus/UISingleplayerMenu.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "menus/UIModeMenu.h"
#include "menus/map/UILevelMapController.h"
#include "ui/overlay/UIStarsDisplay.h"

void UISingleplayerMenu::Declare(Fields& fields) {
    fields.Require("modeMenu", modeMenu);
    fields.Require("halfScreenGroup", halfScreenGroup);
    fields.Require("fullScreenGroup", fullScreenGroup);
    fields.Require("starsDisplay", starsDisplay);
    fields.Require("levelMap", levelMap);
    fields.Handler("OnSinglePlayerBtnTap", [this] { OnSinglePlayerBtnTap(); });
}

void UISingleplayerMenu::Init() {
    levelMap->Init();
}

void UISingleplayerMenu::Open(State newState) {
    if (newState == State::nullState) {
        Log::Info("ignoring request to UISingleplayerMenu.SwitchTo() since it was undefined!");
    } else if (newState != State::minimised) {
        // A minimised menu skips this block, so its groups and map keep the layout that they had.
        starsDisplay->Refresh();
        halfScreenGroup->SetActive(newState == State::halfScreen);
        fullScreenGroup->SetActive(newState == State::fullscreen);
        levelMap->Open(newState);
    }
    // Last, because the map scrolls to the current round as it appears, and must be in its place by then.
    gameObject().SetActive(true);
    state = newState;
}

void UISingleplayerMenu::OnSinglePlayerBtnTap() {
    modeMenu->ChangeStateTo(UIModeMenu::State::singleplayer);
}
