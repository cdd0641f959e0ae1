#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"
#include "ui/UIFwd.h"

/// The controls that stay above every menu. Each menu switches on those that it needs.
class UICommonElements : public Component {
public:
    void Declare(Fields& fields) override;

    void Init();
    void Open() { gameObject().SetActive(true); }

    /// Also makes the button clickable again.
    void ShowNextBtn(bool state);
    void ShowCashDisplay(bool state);
    void ShowShopBtn(bool state);
    void SetNextBtnSoundPitch(float pitch);

    Handle<GameObject> nextBtnContainer;
    Handle<Button> nextButton;
    Handle<UIShopButton> shopButton;
    Handle<GameObject> currencyContainer;
    Handle<UICurrencyDisplay> currencyDisplay;
    Handle<UITopLeftGroup> topLeftGroup;
    Handle<UISocialSidebar> socialSidebar;
    Handle<UIBoosterPopup> boosterPopup;
    Handle<UIBoosterSkipRoundPopup> skipRoundPopup;
};
