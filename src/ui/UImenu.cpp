/*
 * Sets up the overlay for a menu as it opens, then plays the transition. `selfManaged` leaves that
 * part of the overlay as it is.
 */
#include "ui/UImenu.h"

#include "engine/assets/Fields.h"
#include "ui/overlay/UICommonElements.h"

void UImenu::Declare(Fields& fields) {
    UItransition::Declare(fields);
    fields.Add("thisMenu", thisMenu);
    fields.Add("nextMenu", nextMenu);
    fields.Add("nextButton", nextButton);
    fields.Add("cashDisplay", cashDisplay);
}

void UImenu::Open() {
    UICommonElements& common = *UI().common;
    if (nextButton != componentState::selfManaged) common.ShowNextBtn(nextButton == componentState::enabled);
    if (nextButton == componentState::enabled) UI().OnNextButton.Bind(*this, [this] { OnNextButton(); });
    if (cashDisplay != componentState::selfManaged) common.ShowCashDisplay(cashDisplay == componentState::enabled);
    UI().state = thisMenu;
    UItransition::Open();
}

void UImenu::Close(bool playTransition) {
    // If the next menu has already bound the button, it is the owner and its action stays.
    if (nextButton == componentState::enabled) UI().OnNextButton.Unbind(*this);
    UItransition::Close(playTransition);
}

void UImenu::OnNextButton() {
    // Must come before OpenMenu: the menu opened there may bind this same slot, and clearing
    // afterwards would wipe its action.
    UI().OnNextButton.Clear();
    UI().OpenMenu(nextMenu);
    Close(true);
}
