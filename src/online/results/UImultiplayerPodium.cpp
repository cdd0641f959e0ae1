/*
 * Shows the menu with the shop button hidden, and leads its button and the back key alike out of
 * the race without the trophy sequence.
 */
#include "online/results/UImultiplayerPodium.h"

#include "core/GameManager.h"
#include "engine/assets/Fields.h"
#include "ui/overlay/UICommonElements.h"

void UImultiplayerPodium::Declare(Fields& fields) {
    UImenu::Declare(fields);
    fields.Handler("OnRaceAgainBtn", [this] { OnRaceAgainBtn(); });
}

void UImultiplayerPodium::Open() {
    UI().common->ShowShopBtn(false);
    UImenu::Open();
}

void UImultiplayerPodium::OnRaceAgainBtn() {
    Close(false);
    game().ExitRace(/*showTrophySequence=*/false, /*showInterstitial=*/true);
}
