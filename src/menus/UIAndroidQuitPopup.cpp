/*
 * Mutes the sound, saves and quits on yes, and hides itself on no or the back key.
 */
#include "menus/UIAndroidQuitPopup.h"

#include "core/save/GameSaver.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/Lifecycle.h"
#include "menus/UIStartMenu.h"

void UIAndroidQuitPopup::Declare(Fields& fields) {
    fields.Handler("OnYesBtn", [this] { OnYesBtn(); });
    fields.Handler("OnNoBtn", [this] { OnNoBtn(); });
}

void UIAndroidQuitPopup::OnYesBtn() {
    AudioListener::volume = 0.0f;
    GameSaver::SoftSave();
    ExitApplication();
}

void UIAndroidQuitPopup::ExitApplication() {
    Lifecycle::Quit();
}

void UIAndroidQuitPopup::Update() {
    // Polled in Update, so the popup goes however the start menu came to be hidden.
    if (!UI().startMenu->IsShown()) Close();
}
