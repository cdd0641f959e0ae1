/*
 * Draws one booster's stock and on/off state, and sends a tap to whichever action fits. An empty
 * stock opens the purchase popup, an immediate-use booster opens the skip popup, and any other
 * booster is toggled. After a purchase the stock badge plays a two-part animation, during which
 * the button is disabled, and Refresh then restores the normal look.
 */
#include "menus/boosters/UIBoosterWidget.h"

#include "core/catalogue/Booster.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioController.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "menus/boosters/UIBoosterPopup.h"
#include "menus/boosters/UIBoosterSkipRoundPopup.h"
#include "ui/UImanager.h"
#include "ui/overlay/UICommonElements.h"

namespace {

constexpr float BADGE_DELAY = 0.5f;
constexpr float BADGE_SWELL = 2.0f;
constexpr float BADGE_SWELL_SECONDS = 0.3f;

void SetVisible(Widget& widget, bool visible) {
    // Only the alpha changes, so the widget's object stays active.
    widget.SetAlpha(visible ? 1.0f : 0.0f);
}

}  // namespace

void UIBoosterWidget::Declare(Fields& fields) {
    fields.Require("btn", btn);
    fields.Require("iconSprite", iconSprite);
    fields.Require("activeSprite", activeSprite);
    fields.Require("quantitySprite", quantitySprite);
    fields.Require("quantityLabel", quantityLabel);
    fields.Require("plusSprite", plusSprite);
    fields.Require("headingLabel", headingLabel);
    fields.Add("mode", mode);
    fields.Handler("OnClick", [this] { OnClick(); });
}

void UIBoosterWidget::Refresh() {
    // The booster is assigned from outside, and a widget that never got one is hidden.
    if (!booster) {
        Log::Warning("Booster widget not initilized correcly! missing link to itemDatabase!");
        return Hide();
    }
    headingLabel->SetText(booster->displayName);
    iconSprite->image = booster->iconSprite;

    const bool inStock = booster->isAvailable();
    if (inStock) quantityLabel->SetText(std::to_string(booster->quantity));
    SetVisible(*quantitySprite, inStock);
    SetVisible(*plusSprite, !inStock && mode == Mode::active);
    // An immediate-use booster has no lasting "on" state to mark.
    SetVisible(*activeSprite, inStock && booster->isActive() && booster->style != Booster::Style::immediateUse);
    Show();
}

void UIBoosterWidget::OnClick() {
    // The next button is unbound from the moment that the race has been asked for.
    if (!UI().OnNextButton.IsBound() || !booster || mode == Mode::passive) return;
    if (!booster->isAvailable()) {
        UI().common->boosterPopup->Open(booster);
    } else if (booster->style == Booster::Style::immediateUse) {
        UI().common->skipRoundPopup->Open(booster);
    } else {
        // The sound is picked before Toggle, while isActive still tells the old state: switching
        // off plays the click, switching on the booster's own sound.
        AudioController::Play(booster->isActive() ? "off click 02" : booster->buySound);
        booster->Toggle();
    }
    Refresh();
}

void UIBoosterWidget::PlayPostPurchaseAnim() {
    btn->SetEnabled(false);
    SetVisible(*plusSprite, false);
    SetVisible(*quantitySprite, true);
    quantityLabel->SetText("");

    Transform& badge = quantitySprite->transform();
    // The badge starts from nothing: after 0.5 seconds it grows to double size in 0.3, then
    // settles to normal in another 0.3, about 1.1 seconds in all.
    badge.SetLocalScale({});
    Tweens::Scale(badge, BADGE_SWELL, BADGE_SWELL_SECONDS)
        .SetEase(Ease::InQuad)
        .SetDelay(BADGE_DELAY)
        .OnComplete([this] { SettleBadge(); });
}

void UIBoosterWidget::SettleBadge() {
    // Written at the peak of the swell; the Refresh at the end puts in the real quantity.
    quantityLabel->SetText("1");
    Tweens::Scale(quantitySprite->transform(), 1.0f, BADGE_SWELL_SECONDS).SetEase(Ease::OutQuad).OnComplete([this] {
        // The popup may have moved on to a round that does not allow this booster.
        if (gameObject().activeSelf()) Refresh();
        // Enabled even if the widget is hidden by now, or it would ignore taps when it is next
        // shown.
        btn->SetEnabled(true);
    });
}
