/*
 * Adds to the sliding popup a button that opens the privacy policy from the game settings, and
 * does nothing without settings.
 */
#include "ui/popups/UIinfoPopup.h"

#include "core/settings/GameSettings.h"
#include "engine/assets/Fields.h"
#include "engine/input/Lifecycle.h"

void UIinfoPopup::Declare(Fields& fields) {
    SlidingPopup::Declare(fields);
    fields.Handler("OnPrivacyPolicyBtn", [this] { OnPrivacyPolicyBtn(); });
}

void UIinfoPopup::OnPrivacyPolicyBtn() {
    if (const auto* settings = GameSettings::Instance()) Lifecycle::OpenUrl(settings->privacyPolicyURL);
}
