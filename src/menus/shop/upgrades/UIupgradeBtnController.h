#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/AnimationGroup.h"
#include "engine/widgets/WidgetsFwd.h"
#include "ui/UItransition.h"

/// The button of an upgrade row, which opens out to show the price of the next pip.
class UIupgradeBtnController : public Component {
public:
    using TransitionState = UItransition::TransitionState;

    struct TransitionSettings {
        void Declare(Fields& fields);

        int tweenGroup = 1;
        TransitionState state = TransitionState::nullState;
    };

    void Declare(Fields& fields) override;

    void Init();
    void Refresh(int amount);

    /// Follows the taps and not the animation, so a quick second tap already buys.
    [[nodiscard]] bool expanded() const { return expanded_; }
    void Expand();
    void Collapse(bool playTransition);

    TransitionSettings transition;
    /// When an animation has ended.
    Event<> OnOpened, OnClosed;

private:
    void OnDisable() override { tweens.Rewind(); }

    Handle<Label> creditsLabel;
    Handle<GameObject> upgradesAvailable;  ///< a marker, hidden while the button is expanded
    AnimationGroup tweens;
    bool expanded_ = false;
};
