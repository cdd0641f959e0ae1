/*
 * Registers the shared popups, hides them at the start and tells whether one is open. The
 * container itself has to stay active, because a child under an inactive parent never counts as
 * active in the hierarchy.
 */
#include "ui/popups/UIPopupsContainer.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "menus/UIAndroidQuitPopup.h"
#include "menus/UISettingsMenu.h"
#include "menus/currency/UIGemConvertPopup.h"
#include "services/AskForReview.h"
#include "services/game_services/GameServicesPopup.h"
#include "ui/UImanager.h"
#include "ui/overlay/UICommonElements.h"
#include "ui/popups/UIavatarController.h"
#include "ui/popups/UIinfoPopup.h"

void UIPopupsContainer::Declare(Fields& fields) {
    fields.Require("avatarController", avatarController);
    fields.Require("infoPopup", infoPopup);
    fields.Require("quitPopup", quitPopup);
    fields.Require("gemConvertPopup", gemConvertPopup);
    fields.Require("pleaseRatePopup", pleaseRatePopup);
    fields.Require("gameServicesPopup", gameServicesPopup);
}

void UIPopupsContainer::Init() {
    // The children go first, so that none of them appears when the container is switched on.
    for (const Transform* popup : transform().children()) popup->gameObject().SetActive(false);
    gameObject().SetActive(true);
}

bool UIPopupsContainer::IsAnyOpen() const {
    const auto isShown = [](const Transform* popup) { return popup->gameObject().activeInHierarchy(); };
    // The overlay's popups are looked up by type, so one that does not derive from SlidingPopup is
    // not noticed.
    return std::ranges::any_of(transform().children(), isShown) || UI().settingsMenu->IsShown() ||
           UI().common->gameObject().GetComponentInChildren<SlidingPopup>();
}
