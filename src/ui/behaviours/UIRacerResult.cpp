/*
 * Fills a result row from plain values, tints its three labels alike and then shows it.
 */
#include "ui/behaviours/UIRacerResult.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

void UIRacerResult::Declare(Fields& fields) {
    fields.Require("racePosition", racePosition);
    fields.Require("racerName", racerName);
    fields.Require("award", award);
    fields.Require("awardIcon", awardIcon);
}

void UIRacerResult::Initialise(bool finished, int pos, std::string_view name, int awardAmount, Color textColor,
                               int racerHashCode) {
    hashCode = racerHashCode;
    // A finished racer in place 3 reads "3."; one still driving reads "..." whatever pos holds.
    racePosition->SetText(finished ? std::to_string(pos) + "." : "...");
    racerName->SetText(name);
    award->SetText(std::to_string(awardAmount));
    // With an award of 0 or less, both the amount and its icon disappear.
    award->gameObject().SetActive(awardAmount > 0);
    awardIcon->gameObject().SetActive(awardAmount > 0);
    for (const auto& label : {racePosition, racerName, award}) label->color = textColor;
    gameObject().SetActive(true);
}
