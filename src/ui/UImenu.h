#pragma once

#include "ui/BackKeyListener.h"
#include "ui/UImanager.h"
#include "ui/UItransition.h"

/// A full-screen menu, which decides what the overlay shows while it is open.
class UImenu : public UItransition, public BackKeyListener {
public:
    enum class componentState { enabled, disabled, selfManaged };

    void Declare(Fields& fields) override;

    void Open() override;
    void Close(bool playTransition) override;
    /// Opens `nextMenu` and closes this one.
    virtual void OnNextButton();

    /// Presses the overlay's back button.
    void OnBackKey() override { UI().OnBackBtn(); }
    [[nodiscard]] bool TakesBackKey() const override { return !IsClosing(); }

    UImanager::State thisMenu = UImanager::State::none;
    UImanager::State nextMenu = UImanager::State::none;
    componentState nextButton = componentState::disabled;
    componentState cashDisplay = componentState::enabled;
};
