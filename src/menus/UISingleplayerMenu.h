#pragma once

#include "ui/UIsingletonAccess.h"

/// The career's side of the mode menu: the level map, beside the online panel or over the whole screen.
class UISingleplayerMenu : public UIsingletonAccess {
public:
    enum class State { nullState = -1, fullscreen, halfScreen, minimised };

    void Declare(Fields& fields) override;

    void Init();
    void Open(State newState);
    void Close() { gameObject().SetActive(false); }
    void OnSinglePlayerBtnTap();

    State state = State::nullState;
    Handle<UIStarsDisplay> starsDisplay;
    Handle<UILevelMapController> levelMap;

private:
    Handle<UIModeMenu> modeMenu;
    Handle<GameObject> halfScreenGroup, fullScreenGroup;
};
