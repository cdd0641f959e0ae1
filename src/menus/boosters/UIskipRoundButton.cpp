/*
 * Opens the skip popup with the catalogue's third booster, and ignores taps during the tutorial.
 */
#include "menus/boosters/UIskipRoundButton.h"

#include "core/catalogue/GameData.h"
#include "engine/assets/Fields.h"
#include "menus/boosters/UIBoosterSkipRoundPopup.h"
#include "race/tutorial/Tutorial.h"
#include "ui/UImanager.h"
#include "ui/overlay/UICommonElements.h"

namespace {

constexpr std::size_t SKIP_BOOSTER_INDEX = 2;

}  // namespace

const std::shared_ptr<Booster>& UIskipRoundButton::SkipBooster() {
    // The skip is found by its position, so the catalogue's order matters; at() throws if there
    // are fewer than three boosters.
    return GameData::boosters().at(SKIP_BOOSTER_INDEX);
}

void UIskipRoundButton::Declare(Fields& fields) {
    fields.Handler("OnClick", [this] { OnClick(); });
}

void UIskipRoundButton::OnClick() {
    if (!Tutorial::active()) UI().common->skipRoundPopup->Open(SkipBooster());
}
