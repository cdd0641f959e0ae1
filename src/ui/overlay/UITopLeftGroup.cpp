/*
 * Shows or hides the back button, helmet and stars in one call to Setup, and refreshes the helmet
 * and stars only when they are shown.
 */
#include "ui/overlay/UITopLeftGroup.h"

#include "core/profile/PlayerSettings.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/Grid.h"
#include "ui/overlay/UIPlayerHelmet.h"
#include "ui/overlay/UIStarsDisplay.h"

void UITopLeftGroup::BackIcon::Declare(Fields& fields) {
    fields.Require("text", text);
    fields.Require("icon", icon);
}

void UITopLeftGroup::Declare(Fields& fields) {
    fields.Require("back", back);
    fields.Require("backText", backText);
    fields.Add("backIcons", backIcons);
    fields.Require("helmet", helmet);
    fields.Require("stars", stars);
    fields.Require("row", row);
}

// Passing the label's present text keeps it and selects its icon, while all three parts start
// hidden.
void UITopLeftGroup::Init() {
    gameObject().SetActive(true);
    Setup(backText->text(), false, false, false);
}

void UITopLeftGroup::Setup(std::string_view backBtnTxt, bool backState, bool helmetState, bool starsState) {
    // The match is exact: a text that differs from the listed ones in any character leaves every
    // icon hidden.
    for (const BackIcon& entry : backIcons) entry.icon->SetActive(entry.text == backBtnTxt);
    backText->SetText(backBtnTxt);
    back->SetActive(backState);

    helmet->gameObject().SetActive(helmetState);
    if (helmetState) SetHelmet(profile().Driver());

    stars->gameObject().SetActive(starsState);
    if (starsState) stars->Refresh();
    // Comes last, because the row can only close the gaps once it is settled which parts are
    // hidden.
    row->Reposition();
}

void UITopLeftGroup::SetHelmet(const std::shared_ptr<DriverData>& driver) {
    helmet->Refresh(driver);
}
