#include "services/game_services/GameServices.h"

#include "core/settings/GameServicesDatabase.h"
#include "engine/assets/Fields.h"
#include "platform/game_services/SavedGamesClient.h"
#include "platform/preferences/Preferences.h"

namespace PellomarKit::GameServices {
namespace {

constexpr const char* OPTED_OUT_KEY = "GameServices.playerOptedOut";

}  // namespace

bool playerOptedOut() {
    return Preferences::GetInt(OPTED_OUT_KEY) == 1;
}

void SetPlayerOptedOut(bool optedOut) {
    Preferences::SetInt(OPTED_OUT_KEY, optedOut ? 1 : 0);
}

bool IsAuthenticated() {
    return SavedGamesClient::current != nullptr;
}

GameServicesDatabase& Database() {
    static auto database = Assets::Require<GameServicesDatabase>(GameServicesDatabase::DataInstanceName);
    return database;
}

}  // namespace PellomarKit::GameServices
