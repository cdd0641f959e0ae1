#pragma once

#include "ui/UImenu.h"

/// The hub between the start menu and a race. Its state lays out the level map, the online panel and the pre-race
/// popup, and decides what the overlay's next, back and shop buttons do.
class UIModeMenu : public UImenu {
public:
    enum class State {
        nullState = -1,
        dualview,
        singleplayer,
        singleplayerPostRace,
        multiplayer,
        multiplayerPostRace,
        preRacePopup,
    };

    void Declare(Fields& fields) override;

    void Init() override;
    using UImenu::Open;
    void Open(State newState);
    void OpenInCurrentState() { Open(state); }
    void ChangeStateTo(State newState);

    void OnNextButton() override;
    /// Back and shop do nothing once next has committed the player to something.
    void OnBackButton();
    void OnShopButton();
    void OnFindRaceBtn() { ChangeStateTo(State::multiplayer); }

    /// Lets Bix speak first if the round asks for it. False when there is no round to race.
    bool TryStartRace();
    void StartRace();
    void ExitMapToMain();
    void ExitMapToShop();

    State state = State::dualview;  ///< kept while the menu is closed
    Handle<UISingleplayerMenu> singleplayerMenu;
    Handle<UIMultiplayerMenu> multiplayerMenu;
    Handle<UIPreRacePopup> preRace;

private:
    [[nodiscard]] bool IsOnline() const { return state == State::multiplayer || state == State::multiplayerPostRace; }
    void LayOut();
    void BindButtonSlots();
    [[nodiscard]] bool Advance();

    Handle<GameObject> dummyBaseCam;
};
