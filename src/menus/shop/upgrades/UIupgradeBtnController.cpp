/*
 * Plays one group of tweens forwards to open the button and backwards to close it, and keeps a
 * transition state beside the expanded flag. Init must come first, since it collects the tweens
 * that the other methods play.
 */
#include "menus/shop/upgrades/UIupgradeBtnController.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"

void UIupgradeBtnController::TransitionSettings::Declare(Fields& fields) {
    fields.Add("tweenGroup", tweenGroup);
}

void UIupgradeBtnController::Declare(Fields& fields) {
    fields.Require("creditsLabel", creditsLabel);
    fields.Require("upgradesAvailable", upgradesAvailable);
    fields.Add("transition", transition);
}

void UIupgradeBtnController::Init() {
    tweens.Collect(gameObject(), transition.tweenGroup);
    tweens.Rewind();
    transition.state = TransitionState::initialized;
}

void UIupgradeBtnController::Refresh(int amount) {
    creditsLabel->SetText(std::to_string(amount));
}

void UIupgradeBtnController::Expand() {
    // Set before the animation starts, while the transition state reaches open only at its end.
    expanded_ = true;
    upgradesAvailable->SetActive(false);
    transition.state = TransitionState::opening;
    tweens.PlayForward([this] {
        // Listeners run before the state changes, so they still read opening here, and closing in
        // the handler of OnClosed.
        OnOpened.Raise();
        transition.state = TransitionState::open;
    });
}

void UIupgradeBtnController::Collapse(bool playTransition) {
    expanded_ = false;
    // An inactive button is put straight into its closed look, as is one asked to skip the
    // animation. OnClosed is not raised on this path, so callers must not wait for it.
    if (!playTransition || !gameObject().activeInHierarchy()) {
        tweens.Rewind();
        upgradesAvailable->SetActive(true);
        transition.state = TransitionState::closed;
        return;
    }
    transition.state = TransitionState::closing;
    tweens.PlayReverse([this] {
        // The marker returns only once the button has closed, so it does not show during the
        // animation.
        upgradesAvailable->SetActive(true);
        OnClosed.Raise();
        transition.state = TransitionState::closed;
    });
}
