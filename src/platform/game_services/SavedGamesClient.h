#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The game services' store of named snapshots. Every result arrives later, on the main thread.
class SavedGamesClient {
public:
    enum class Status { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };
    using Content = std::vector<std::uint8_t>;

    struct Metadata {
        std::string fileName;
        std::string description;
        int secondsPlayed = 0;
    };

    /// What the selection screen offers.
    struct Selection {
        std::string title;
        std::string fileName;  ///< the one snapshot that is listed
    };

    /// The store of the player who is signed in; null while nobody is. The game services set it.
    static inline SavedGamesClient* current = nullptr;

    virtual ~SavedGamesClient() = default;

    /// Of two conflicting versions the one played longer is kept. A new name opens as an empty snapshot.
    virtual void Open(const std::string& fileName, std::function<void(Status, const Metadata&)> onOpened) = 0;
    virtual void Read(const Metadata& snapshot, std::function<void(Status, const Content&)> onRead) = 0;
    /// Stores `content` with the description and played time of `snapshot`.
    virtual void Commit(const Metadata& snapshot, Content content, std::function<void(Status)> onCommitted) = 0;
    /// `onClosed` is given nothing unless the player picked a snapshot.
    virtual void ShowSelection(const Selection& selection,
                               std::function<void(const std::optional<Metadata>&)> onClosed) = 0;
};
