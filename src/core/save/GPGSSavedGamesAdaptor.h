#pragma once

#include "core/save/ByteDataSaveLoad.h"
#include "platform/game_services/SavedGamesClient.h"

namespace PellomarKit::SaveSystem {

/// Keeps the profile in one snapshot of the game services. A new install restores from it after its first sign-in,
/// and the player may load it again from the saved-games screen. An install never writes a snapshot that it
/// has not read, and tries to read it at every sign-in until it has. One that it has read but could not load, being
/// damaged or holding no profile, the next save replaces.
class GPGSSavedGamesAdaptor final : public ByteDataSaveLoad {
public:
    /// Gives the text that is stored beside the content.
    static inline std::function<std::string()> SaveDescriptionDelegate;
    /// Gives the seconds played, by which the service settles a conflict.
    static inline std::function<int()> TimePlayedDelegate;

    [[nodiscard]] static std::string GetSaveDescription() {
        return SaveDescriptionDelegate ? SaveDescriptionDelegate() : "";
    }
    [[nodiscard]] static int GetTimePlayed() { return TimePlayedDelegate ? TimePlayedDelegate() : 0; }
    [[nodiscard]] static std::string currentSnapshotName();

    void Init() override;
    void Save() override;
    void OpenNativePopup() override;

private:
    using Status = SavedGamesClient::Status;
    using Metadata = SavedGamesClient::Metadata;

    /// Wraps a handler as a completion that does nothing once the adaptor is gone.
    template <class... Args>
    auto Completion(void (GPGSSavedGamesAdaptor::*handler)(Args...));
    void Open(void (GPGSSavedGamesAdaptor::*onOpened)(Status, const Metadata&));
    void Retrieve(const Metadata& snapshot);

    void OnGameServicesAuthenticated();
    void OnOpenedSavedGameForRestore(Status status, const Metadata& snapshot);
    void OnOpenedSavedGameForNonRestore(Status status, const Metadata& snapshot);
    void OnBinaryDataRetrieved(Status status, const SavedGamesClient::Content& content);
    void OnOpeningSavedGameForSaving(Status status, const Metadata& snapshot);
    void OnWrittenSavedGame(Status status);
    void FinishSaving();
    void OnSavedGameSelected(const std::optional<Metadata>& selected);
    void OnOpenedSavedGameSelected(Status status, const Metadata& snapshot);

    bool restoring = false;  ///< the content being read was not asked for by the player
    std::string readingFor;  ///< the account and snapshot whose content is being read
    bool saving = false;
    bool saveAgain = false;  ///< the profile changed while a save was under way
};

}  // namespace PellomarKit::SaveSystem
