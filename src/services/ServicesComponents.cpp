/*
 * Registers the popups, screens and ad components of the services in one call. A further type
 * needs its include here as well, since the registry's template is given the type itself.
 */
#include "services/ServicesComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "platform/ads/HouseAdScreen.h"
#include "services/AskForReview.h"
#include "services/ads/BackKeyShield.h"
#include "services/game_services/GameServicesPopup.h"
#include "services/game_services/UIGameServicesScreens.h"
#include "services/game_services/UIQuestionPopup.h"
#include "services/game_services/UIRecordsPopup.h"

void RegisterServicesComponents() {
    ComponentRegistry::Add<AskForReview, BackKeyShield, HouseAdScreen>();
    ComponentRegistry::Add<GameServicesPopup, UIGameServicesScreens, UIQuestionPopup, UIRecordsPopup>();
}
