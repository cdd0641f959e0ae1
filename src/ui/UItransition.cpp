/*
 * Takes a screen through its transition states. Init collects the animations, Open and Close play
 * them forwards or backwards, and the callback at the end settles the state. Without an animation
 * both take effect at once and raise no event.
 */
#include "ui/UItransition.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/widgets/Panel.h"

void UItransition::TransitionSettings::Declare(Fields& fields) {
    fields.Add("enabled", enabled);
    fields.Add("tweenGroup", tweenGroup);
}

void UItransition::Declare(Fields& fields) {
    fields.Add("transition", transition);
}

void UItransition::Init() {
    gameObject().SetActive(false);
    if (!transition.enabled) {
        transition.state = TransitionState::deactivated;
        return;
    }
    tweens.Collect(gameObject(), transition.tweenGroup);
    // Such a screen would never finish opening, and whatever waits for it to open would wait for ever.
    if (tweens.empty()) {
        Log::Warning(
            "{}: the transition is enabled, but no widget animation on it or below it is of group {}; add one "
            "or switch the transition off",
            gameObject().Path(), transition.tweenGroup);
    }
    // Until this is set, IsAnimated is false, so a screen that was never initialised opens and
    // closes without animation.
    collected = true;
    ResetToBeggining();
    transition.state = TransitionState::initialized;
}

void UItransition::Open() {
    transition.state = TransitionState::opening;
    gameObject().SetActive(true);
    // Undoes the block that an animated Close puts on the panel, also when this call interrupts
    // that closing.
    SetInteractive(true);
    if (!IsAnimated()) {
        transition.state = TransitionState::open;
        return;
    }
    tweens.PlayForward([this] {
        OnOpened.Raise();
        transition.state = TransitionState::open;
    });
}

void UItransition::Close(bool playTransition) {
    // A screen that is already out of sight, perhaps through an inactive parent, is hidden
    // directly, without OnClosed.
    if (!playTransition || !IsAnimated() || !IsShown()) return Hide();
    transition.state = TransitionState::closing;
    // Another screen has taken over by now, which a late tap on this one would disturb.
    SetInteractive(false);
    tweens.PlayReverse([this] {
        OnClosed.Raise();
        // The object stays active until the animation has ended, or the closing could not be seen.
        Hide();
    });
}

void UItransition::SetInteractive(bool interactive) const {
    if (const auto panel = GetComponent<Panel>()) panel->interactive = interactive;
}

void UItransition::Hide() {
    gameObject().SetActive(false);
    transition.state = TransitionState::closed;
}
