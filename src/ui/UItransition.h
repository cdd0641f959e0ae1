#pragma once

#include "engine/widgets/AnimationGroup.h"
#include "ui/UIsingletonAccess.h"

/// A screen that opens by playing a group of widget animations, and closes by playing them backwards.
/// Opening and closing may interrupt each other: the later one decides how the screen ends up.
/// The buttons of a closing screen do nothing, provided that its object has a `Panel`.
class UItransition : public UIsingletonAccess {
public:
    enum class TransitionState { nullState, deactivated, initialized, opening, open, closing, closed };

    struct TransitionSettings {
        void Declare(Fields& fields);

        bool enabled = false;  ///< if set, the group must hold an animation
        int tweenGroup = 1;
        TransitionState state = TransitionState::nullState;
    };

    void Declare(Fields& fields) override;

    /// Hides the screen and readies its animations.
    virtual void Init();
    virtual void Open();
    virtual void Close(bool playTransition);
    void ResetToBeggining() { tweens.Rewind(); }
    [[nodiscard]] bool IsClosing() const { return transition.state == TransitionState::closing; }

    TransitionSettings transition;

    /// Only after an animation, and while the state is still `opening` or `closing`.
    Event<> OnOpened, OnClosed;

protected:
    void OnDisable() override { ResetToBeggining(); }

private:
    [[nodiscard]] bool IsAnimated() const { return transition.enabled && collected; }
    void SetInteractive(bool interactive) const;
    void Hide();

    AnimationGroup tweens;
    bool collected = false;
};
