#include "core/profile/SaveSystemManager.h"

#include "core/GameManager.h"
#include "core/GameScreens.h"
#include "core/catalogue/GameData.h"
#include "core/profile/ProfileKeys.h"
#include "core/profile/ProfileTexts.h"
#include "core/rounds/RoundDatabase.h"
#include "core/save/ByteDataCache.h"
#include "core/save/GPGSSavedGamesAdaptor.h"
#include "engine/base/Text.h"
#include "services/game_services/GameServices.h"

namespace SaveSystemManager {
namespace {

PlayerSettings& Profile() {
    return *PlayerSettings::Local();
}

void GiveFirstDriver() {
    DriverData& driver = *GameData::drivers().front();
    if (!driver.Purchased()) driver.raceNumber = GlobalRandom::Range(1, DriverData::MAX_RACE_NUMBER);
    driver.Grant();
    driver.Activate();
}

void GiveFirstKart() {
    const KartData& kart = *GameData::karts().front();
    kart.Grant();
    kart.Activate();
}

void StartCareer() {
    const RoundDatabase& database = *RoundDatabase::Instance();
    Profile().roundData.assign(database.RoundCount(), {});
    for (const auto& round : database.GetSubGroupRounds(*database.AllRounds.front()))
        Profile().GetRoundData(round.get())->state = Round::State::locked;
    Profile().roundData.front().state = Round::State::unlocked;
}

void ApplyDefaultSettings() {
    PanelSettings& panel = Profile().panel;
    panel.controlsState = ControlScheme::Tilt;
    panel.cloudSavingState = true;
    panel.steeringSensitivity = 1.0f;
    GameManager::Instance()->SetAudioEnabled(true);
    Profile().SetMusicState(true);
    GameServices::SetPlayerOptedOut(false);
}

/// No race can start without a driver, a kart and a round, so a stored profile that lacks one is given a new player's.
void CompleteStoredProfile() {
    if (Profile().roundData.empty()) StartCareer();
    Profile().roundData.front().state = Round::State::unlocked;
    if (!Profile().Driver()) GiveFirstDriver();
    if (!Profile().Kart()) GiveFirstKart();
}

void Load(GameSaver::DATASOURCE source) {
    Profile().LoadDataFromSource(source);
    const bool newProfileFollows = source == GameSaver::DATASOURCE::LOCAL && GameSaver::isNewInstall;
    if (!newProfileFollows) CompleteStoredProfile();
}

/// Loading anything else would replace the player's career with defaults.
bool HoldsProfile(const PellomarKit::SaveSystem::ByteDataCache& snapshot) {
    const std::string* rounds = snapshot.Find(ProfileKeys::ROUNDS);
    return rounds && !rounds->empty();
}

/// A player who has earned nothing yet always gets the snapshot back.
bool IsProfileAhead(const PellomarKit::SaveSystem::ByteDataCache& snapshot) {
    int storedStars = 0;
    for (const RoundSaveData& record : ProfileTexts::ReadRounds(snapshot.Retreive(ProfileKeys::ROUNDS)))
        storedStars += record.stars();
    return Profile().NumberOfStars() > 0 && Profile().NumberOfStars() >= storedStars;
}

}  // namespace

void Init() {
    GameSaver::OnSave = [] { Profile().SaveDataToAllSources(); };
    GameSaver::OnLoad = Load;
    GameSaver::OnSetupNewInstall = OnSetupNewInstall;
    GameSaver::OnLoadFromCloudCompleted = OnLoadFromCloudCompleted;
    GameSaver::IsLoadable = HoldsProfile;
    GameSaver::IsProfileAhead = IsProfileAhead;
    using PellomarKit::SaveSystem::GPGSSavedGamesAdaptor;
    GPGSSavedGamesAdaptor::SaveDescriptionDelegate = GetSaveDescription;
    // Play is not timed, so of two snapshots the later always wins.
    GPGSSavedGamesAdaptor::TimePlayedDelegate = [] { return 0; };
    GameSaver::Init();
}

void OnSetupNewInstall() {
    Profile().tutorialActive = true;
    Profile().hasProvidedRating = false;
    GiveFirstDriver();
    GiveFirstKart();
    GameData::CosmeticsOf(CosmeticData::CosmeticType::Headwear).front()->Grant();
    StartCareer();
    ApplyDefaultSettings();
    GameSaver::SoftSave();
    Profile().SubmitAnalyticsUserProperties();
}

void OnLoadFromCloudCompleted() {
    // The round that was picked belongs to the career that has been replaced, and may be locked in this one.
    if (GameManager::Instance()->state == GameManager::State::Menu) Profile().SetCurrentRound(nullptr);
    GameScreens::RefreshCareer();
}

std::string GetSaveDescription() {
    const std::string coins = Text::WithThousands(Profile().coins()) + " coins";
    const auto round = RoundDatabase::Instance()->GetHighestAvailableRound();
    return round ? fmt::format("Round {} with {}", round->overallRoundNumber, coins) : coins;
}

}  // namespace SaveSystemManager
