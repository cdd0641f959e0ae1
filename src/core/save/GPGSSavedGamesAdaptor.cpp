#include "core/save/GPGSSavedGamesAdaptor.h"

#include "core/save/GameSaver.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "platform/device/DeviceProfile.h"
#include "platform/preferences/Preferences.h"
#include "services/game_services/GameServices.h"

namespace PellomarKit::SaveSystem {
namespace {

constexpr const char* SNAPSHOT_NAME_KEY = "PLAYGAMESERVICES_SELECTED_SNAPSHOT_NAME";
constexpr const char* SNAPSHOT_NAME_DEFAULT = "default_saved_game";

/// Holds which snapshot this install has read, and so may write.
constexpr const char* KNOWN_SNAPSHOT_KEY = "GameServices.knownSnapshot";

std::string SnapshotIdentity() {
    return GameServices::localPlayerId() + "/" + GPGSSavedGamesAdaptor::currentSnapshotName();
}

bool IsSnapshotKnown() {
    return Preferences::GetString(KNOWN_SNAPSHOT_KEY) == SnapshotIdentity();
}

/// The account's name, with which a player id, and so a snapshot's identity, begins.
std::string AccountNameOf(const std::string& identity) {
    return identity.substr(0, identity.find('@'));
}

/// Whether the career here was last kept in the snapshot of an account other than the one signed in.
bool ProfileIsAnotherAccounts() {
    const std::string known = Preferences::GetString(KNOWN_SNAPSHOT_KEY);
    const std::string name = GameServices::LocalPlayerName();
    return !known.empty() && !name.empty() && AccountNameOf(known) != name;
}

}  // namespace

template <class... Args>
auto GPGSSavedGamesAdaptor::Completion(void (GPGSSavedGamesAdaptor::*handler)(Args...)) {
    return [self = Handle<GPGSSavedGamesAdaptor>(this), handler](Args... args) {
        if (self) ((*self).*handler)(args...);
    };
}

std::string GPGSSavedGamesAdaptor::currentSnapshotName() {
    return Preferences::GetString(SNAPSHOT_NAME_KEY, SNAPSHOT_NAME_DEFAULT);
}

void GPGSSavedGamesAdaptor::Init() {
    gameObject().KeepAcrossScenes();
    GameServices::OnAuthentictionSuccess.Subscribe(this, [this] { OnGameServicesAuthenticated(); });
}

void GPGSSavedGamesAdaptor::Open(void (GPGSSavedGamesAdaptor::*onOpened)(Status, const Metadata&)) {
    if (SavedGamesClient::current) SavedGamesClient::current->Open(currentSnapshotName(), Completion(onOpened));
}

void GPGSSavedGamesAdaptor::Retrieve(const Metadata& snapshot) {
    if (!SavedGamesClient::current) return;
    readingFor = SnapshotIdentity();
    SavedGamesClient::current->Read(snapshot, Completion(&GPGSSavedGamesAdaptor::OnBinaryDataRetrieved));
}

void GPGSSavedGamesAdaptor::OnGameServicesAuthenticated() {
    Log::Info("GPGS Saved Games Adaptor - received OnAuthenticaed Event from Game Services");
    if (!IsSnapshotKnown()) {
        Log::Info("GPGS Saved Games Adaptor  - attempting to restore saved game...  ");
        return Open(&GPGSSavedGamesAdaptor::OnOpenedSavedGameForRestore);
    }
    // Still listening: a later sign-in may be another account's, whose snapshot this install has not read.
    Open(&GPGSSavedGamesAdaptor::OnOpenedSavedGameForNonRestore);
    Log::Info(
        "GPGS Saved Games Adaptor  - Not attempting to open saved game for restoring because this is an existing "
        "installation, or restore has already been attempted.  ");
}

void GPGSSavedGamesAdaptor::OnOpenedSavedGameForRestore(Status status, const Metadata& snapshot) {
    restoring = true;
    if (status == Status::Success) {
        Log::Info("GPGS Saved Games Adaptor  - open was successful. Attempting to retrieve binary data... {}",
                  snapshot.fileName);
        return Retrieve(snapshot);
    }
    Log::Info("GPGS Saved Games Adaptor  - Restore has failed to open default saved game. Opened Game = {}",
              snapshot.fileName);
    GameSaver::allowCloudSaving = true;
}

void GPGSSavedGamesAdaptor::OnOpenedSavedGameForNonRestore(Status status, const Metadata&) {
    if (status == Status::Success)
        Log::Info("GPGS Saved Games Adaptor  - open saved game was successful.");
    else
        Log::Info("GPGS Saved Games Adaptor  - open saved game failed. {}", EnumName(status));
    GameSaver::allowCloudSaving = true;
}

void GPGSSavedGamesAdaptor::OnBinaryDataRetrieved(Status status, const SavedGamesClient::Content& content) {
    GameSaver::allowCloudSaving = true;
    if (status != Status::Success) {
        return Log::Warning("GPGS Saved Games Adaptor - Saved Game RetrieveBinaryData() failed. status = {}",
                            EnumName(status));
    }
    // A player who signed out while the snapshot was on its way has chosen to be left alone: loading it would sign
    // them in again at the next start, and taking it for read would have their next sign-in replace the career here
    // as if it were another account's. It is read again at that sign-in.
    if (SnapshotIdentity() != readingFor) {
        return Log::Info("The saved game arrived after {} had signed out, and was put aside.",
                         AccountNameOf(readingFor));
    }
    // Another account's career has no claim on this one's snapshot, however far it has got: keeping it would put
    // that player's progress in this player's place.
    const Outcome outcome = Load(content, restoring && !ProfileIsAnotherAccounts());
    // Once read, the snapshot is this install's to write, even if it could not be loaded: a damaged one would
    // otherwise keep the account from ever being saved again.
    Preferences::SetString(KNOWN_SNAPSHOT_KEY, SnapshotIdentity());
    if (outcome == Outcome::Loaded || outcome == Outcome::ProfileIsAhead) GameSaver::SoftSave();
}

void GPGSSavedGamesAdaptor::Save() {
    if (GameServices::playerOptedOut() || !GameServices::IsAuthenticated() || DeviceProfile::Current().isEditor) return;
    if (!IsSnapshotKnown()) return;
    // One save at a time, so that an older profile can never overtake a newer one.
    saveAgain = std::exchange(saving, true);
    if (!saveAgain) Open(&GPGSSavedGamesAdaptor::OnOpeningSavedGameForSaving);
}

void GPGSSavedGamesAdaptor::OnOpeningSavedGameForSaving(Status status, const Metadata& snapshot) {
    if (status != Status::Success || !SavedGamesClient::current) {
        Log::Info("GPGS Saved Games Adaptor - Saving to cloud method failed to open saved game");
        GameSaver::allowCloudSaving = true;
        return FinishSaving();
    }
    saveAgain = false;
    const Metadata update{snapshot.fileName, GetSaveDescription(), GetTimePlayed()};
    SavedGamesClient::current->Commit(update, GetByteData(), Completion(&GPGSSavedGamesAdaptor::OnWrittenSavedGame));
}

void GPGSSavedGamesAdaptor::OnWrittenSavedGame(Status status) {
    if (status == Status::Success)
        Log::Info("GPGS Saved Games Adaptor - Save file succeffully written");
    else
        Log::Info("GPGS Saved Games Adaptor - Save file failed to write: {}", EnumName(status));
    FinishSaving();
}

void GPGSSavedGamesAdaptor::FinishSaving() {
    saving = false;
    if (std::exchange(saveAgain, false)) Save();
}

void GPGSSavedGamesAdaptor::OpenNativePopup() {
    if (!SavedGamesClient::current) return;
    Log::Info("GPGS Saved Games Adaptor - prompting user for snapshot load...");
    SavedGamesClient::current->ShowSelection({.title = "Saved Games", .fileName = currentSnapshotName()},
                                             Completion(&GPGSSavedGamesAdaptor::OnSavedGameSelected));
}

void GPGSSavedGamesAdaptor::OnSavedGameSelected(const std::optional<Metadata>& selected) {
    if (selected && !GameServices::playerOptedOut()) Open(&GPGSSavedGamesAdaptor::OnOpenedSavedGameSelected);
}

void GPGSSavedGamesAdaptor::OnOpenedSavedGameSelected(Status status, const Metadata& snapshot) {
    restoring = false;
    if (status == Status::Success) {
        Log::Info(
            "GPGS Saved Games Adaptor  - OnOpenedSavedGameSelected - open was successful. Attempting to retrieve "
            "binary data... {}",
            snapshot.fileName);
        return Retrieve(snapshot);
    }
    Log::Info(
        "GPGS Saved Games Adaptor  - OnOpenedSavedGameSelected - failed to open default saved game. Opened Game = {}",
        snapshot.fileName);
}

}  // namespace PellomarKit::SaveSystem
