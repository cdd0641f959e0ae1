/*
 * Sends each entry to the local preferences and, while cloud saving is on, to the adaptor as well.
 * `SoftSave` empties `savingCache`, has `OnSave` refill it through the setters, then asks the
 * adaptor to send it. A snapshot comes in by way of `LoadFromCloud`, where `OnLoad` reads
 * `loadingCache` through the getters and a hard save writes the result back out.
 */
#include "core/save/GameSaver.h"

#include "core/save/GPGSSavedGamesAdaptor.h"
#include "platform/preferences/Preferences.h"
#include "services/game_services/GameServices.h"

namespace PellomarKit::SaveSystem::GameSaver {
namespace {

constexpr const char* FIRST_RUN_KEY = "first run";
constexpr const char* ADAPTOR_OBJECT_NAME = "Game Saver Cloud Saving Adaptor (GOOGLE_PLAY_GAME_SERVICES)";

// What the short getters give for an entry that is absent or unreadable.
constexpr int DEFAULT_INT_VALUE = 0;
constexpr float DEFAULT_FLOAT_VALUE = 0.0f;
constexpr bool DEFAULT_BOOL_VALUE = false;
constexpr std::string_view DEFAULT_STRING_VALUE;

Handle<ISaveToCloudAdaptor> cloudSaveAdaptor;

bool WritesToCloud() {
    return allowCloudSaving && cloudSaveAdaptor;
}

// Without an adaptor, even a request for `CLOUD` is answered from the local preferences.
bool ReadsFromCloud(DATASOURCE source) {
    return source == DATASOURCE::CLOUD && cloudSaveAdaptor;
}

void ShowNativeSavedGamesPopupOnAuthenticated() {
    // Unsubscribed first, so that a later sign-in does not open the screen unasked. The handle's
    // address serves as the listener's identity.
    GameServices::OnAuthentictionSuccess.Unsubscribe(&cloudSaveAdaptor);
    if (cloudSaveAdaptor) cloudSaveAdaptor->OpenNativePopup();
}

}  // namespace

ByteDataCache savingCache;
ByteDataCache loadingCache;

void Init() {
    savingCache.Clear();
    loadingCache.Clear();
    allowCloudSaving = false;
    // The marker must not reach the disk ahead of the profile that it vouches for.
    Preferences::ChangeTogether([] {
        // Read before the marker is set, or no install would ever count as new.
        isNewInstall = Preferences::GetInt(FIRST_RUN_KEY) == 0;
        Preferences::SetInt(FIRST_RUN_KEY, 1);
        Invoke(OnLoad, DATASOURCE::LOCAL);
        if (isNewInstall) Invoke(OnSetupNewInstall);
    });

    cloudSaveAdaptor = GameObject::Create(ADAPTOR_OBJECT_NAME)->AddComponent<GPGSSavedGamesAdaptor>();
    cloudSaveAdaptor->Init();
    // On a new install this stays off until the adaptor has tried to open or read the snapshot, so
    // early saves reach only the preferences.
    allowCloudSaving = !isNewInstall;
}

void SoftSave() {
    // Entries that `OnSave` no longer writes drop out of the next snapshot.
    savingCache.Clear();
    // Otherwise a crash could leave the coins spent on disk, but not the kart that they bought.
    Preferences::ChangeTogether([] { Invoke(OnSave); });
    // The adaptor builds the snapshot once its saved game has opened, so the cache has to stay
    // filled after this returns.
    if (WritesToCloud() && !GameServices::playerOptedOut()) cloudSaveAdaptor->Save();
}

void HardSave() {
    SoftSave();
    Preferences::Flush();
}

void LoadFromCloud() {
    Invoke(OnLoad, DATASOURCE::CLOUD);
    // Must be on before the save, since the setters skip `savingCache` while it is off.
    allowCloudSaving = true;
    HardSave();
    Invoke(OnLoadFromCloudCompleted);
}

void ShowNativePopup() {
    GameServices::SetPlayerOptedOut(false);
    if (GameServices::IsAuthenticated()) return ShowNativeSavedGamesPopupOnAuthenticated();

    // A sign-in that failed earlier has left its listener behind.
    GameServices::OnAuthentictionSuccess.Unsubscribe(&cloudSaveAdaptor);
    // Listens before signing in, so that a sign-in that completes at once is not missed.
    GameServices::OnAuthentictionSuccess.Subscribe(&cloudSaveAdaptor, ShowNativeSavedGamesPopupOnAuthenticated);
    GameServices::SignIn(SignInInteractivity::CanPromptAlways);
}

void SetInt(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    if (WritesToCloud()) cloudSaveAdaptor->SetInt(key, value);
}

void SetFloat(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
    if (WritesToCloud()) cloudSaveAdaptor->SetFloat(key, value);
}

void SetBool(std::string_view key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
    if (WritesToCloud()) cloudSaveAdaptor->SetBool(key, value);
}

void SetString(std::string_view key, std::string value) {
    // The cloud copy comes first because the next line moves the text away.
    if (WritesToCloud()) cloudSaveAdaptor->SetString(key, value);
    Preferences::SetString(key, std::move(value));
}

int GetInt(std::string_view key, int fallback, DATASOURCE source) {
    return ReadsFromCloud(source) ? cloudSaveAdaptor->GetInt(key, fallback) : Preferences::GetInt(key, fallback);
}

float GetFloat(std::string_view key, float fallback, DATASOURCE source) {
    return ReadsFromCloud(source) ? cloudSaveAdaptor->GetFloat(key, fallback) : Preferences::GetFloat(key, fallback);
}

bool GetBool(std::string_view key, bool fallback, DATASOURCE source) {
    // The preferences hold booleans as 1 or 0, so a fallback of true passes through as 1.
    return ReadsFromCloud(source) ? cloudSaveAdaptor->GetBool(key, fallback) : Preferences::GetInt(key, fallback) != 0;
}

std::string GetString(std::string_view key, std::string_view fallback, DATASOURCE source) {
    return ReadsFromCloud(source) ? cloudSaveAdaptor->GetString(key, fallback) : Preferences::GetString(key, fallback);
}

int GetInt(std::string_view key, DATASOURCE source) {
    return GetInt(key, DEFAULT_INT_VALUE, source);
}

float GetFloat(std::string_view key, DATASOURCE source) {
    return GetFloat(key, DEFAULT_FLOAT_VALUE, source);
}

bool GetBool(std::string_view key, DATASOURCE source) {
    return GetBool(key, DEFAULT_BOOL_VALUE, source);
}

std::string GetString(std::string_view key, DATASOURCE source) {
    return GetString(key, DEFAULT_STRING_VALUE, source);
}

}  // namespace PellomarKit::SaveSystem::GameSaver
