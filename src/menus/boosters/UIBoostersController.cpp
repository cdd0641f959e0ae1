/*
 * Links the row's two widgets to boosters of the catalogue and shows what a round allows. Init has
 * to run before Refresh, because a widget without a booster hides itself.
 */
#include "menus/boosters/UIBoostersController.h"

#include "core/catalogue/GameData.h"
#include "core/profile/PlayerSettings.h"
#include "core/rounds/Round.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/layout/Grid.h"
#include "menus/boosters/UIBoosterWidget.h"
#include "menus/boosters/UIskipRoundButton.h"

void UIBoostersController::UIboosterWidgetTemplate::Declare(Fields& fields) {
    fields.Require("controller", controller);
    fields.Require("databaseId", databaseId);
}

void UIBoostersController::Declare(Fields& fields) {
    fields.Require("skipRoundBtn", skipRoundBtn);
    fields.Require("widgets", widgets);
    fields.Require("headingLabel", headingLabel);
    fields.Require("row", row);
}

void UIBoostersController::Init() {
    const auto& boosters = GameData::boosters();
    for (const auto& [widget, id] : widgets) {
        // An id outside the catalogue leaves the widget without a booster.
        if (id >= 0 && id < std::ssize(boosters)) widget->booster = boosters[id];
    }
}

void UIBoostersController::Refresh(const Round& round) {
    // A round's first flag is for the skip, and the others are for the widgets.
    const auto [skipAllowed, firstAllowed, secondAllowed] = round.boosters;
    const RoundSaveData* record = PlayerSettings::Local()->GetRoundData(&round);
    // The skip is offered only while the round has no stars: with no record or 0 stars it shows,
    // with 1 star it does not.
    const bool canSkip = skipAllowed && (!record || record->stars() == 0);

    headingLabel->SetActive(skipAllowed || firstAllowed || secondAllowed);
    canSkip ? skipRoundBtn->Open() : skipRoundBtn->Close();
    firstAllowed ? widgets[0].controller->Refresh() : widgets[0].controller->Hide();
    secondAllowed ? widgets[1].controller->Refresh() : widgets[1].controller->Hide();
    // Comes after the showing and hiding, so that the row is laid out for the entries now visible.
    row->Reposition();
}

void UIBoostersController::PostPurchaseAnim(const Booster& booster) const {
    for (const auto& widget : widgets) {
        // Compares addresses, not contents, so the booster passed in must be the very object that
        // the widget holds.
        if (widget.controller->booster.get() == &booster) widget.controller->PlayPostPurchaseAnim();
    }
}
