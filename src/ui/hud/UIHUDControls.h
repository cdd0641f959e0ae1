#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"

class PlayerInputLocal;
class UI2DSpriteSequence;

/// The race HUD's pedals, steering buttons and action button. The buttons only note what is held; the kart's input
/// collects that once a frame.
class UIHUDControls : public Component {
public:
    void Declare(Fields& fields) override;

    /// For a new race: nothing held, no hint shown, and the player's own scheme and pedal pressure.
    void Reset();
    void RefreshControls();
    /// Asks the player to hold the accelerator, unless they find it in the next few seconds.
    void StartHoldGasHint();
    void UpdateInput(PlayerInputLocal& input);

    void OnAccellPedalPress();

    std::vector<Handle<GameObject>> controlSets;  ///< by control scheme
    Handle<TouchArea> tiltAccelPedalCol, tiltBrakePedalCol, touchAccelPedalCol, touchBrakePedalCol;
    std::vector<Handle<GameObject>> holdGasPopups;

    bool autoAccell = false;  ///< the kart accelerates by itself, and has no brake
    bool AccelBtnState = false;
    bool BrakeBtnState = false;
    bool SteerLeftBtnState = false;
    bool SteerRightBtnState = false;
    bool ActionButtonState = false;  ///< a press that has not reached the kart yet

private:
    /// How far the pedal is down, 0..1, which its picture is made to show.
    float ReadPedal(const Handle<TouchArea>& area, const Handle<UI2DSpriteSequence>& strip, bool held) const;
    void SetupForceTouchInput();
    void ShowHoldGasHints(bool shown) const;

    Handle<TouchArea> AccelPedalCol, BrakePedalCol;  ///< of the current scheme; empty in a scheme without pedals
    Handle<UI2DSpriteSequence> accellSpriteAnim, brakeSpriteAnim;  ///< the frame strips on those pedals
    bool forceTouchEnabled = false;
    bool holdGasPopupCancelled = false;
    RoutineHandle holdGasTimer;
};
