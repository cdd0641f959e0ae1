#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/base/Handle.h"
#include "platform/game_services/GameServicesScreens.h"
#include "platform/game_services/SignInInteractivity.h"
#include "platform/game_services/store/ServicesEndpoint.h"

class BackgroundQueue;

/// The player's connection to the game services. Requests are made in order on a thread of their own, and every answer
/// arrives on the main thread. An answer that could not be had is an empty optional.
class GameServicesClient final : public SavedGamesClient {
public:
    enum class SignInStatus { Success, NetworkError, InternalError, Failed, AlreadyInProgress, Canceled };

    struct Options {
        std::string dataFolder;
        std::string url;            ///< empty for a store in `dataFolder`
        std::string authorityFile;  ///< see `RemoteServices`
        std::string playerName;     ///< for a new account; empty makes one up
    };

    struct Score {
        int rank = 0;
        std::string name;
        long long score = 0;
    };

    template <class Result>
    using Answer = std::function<void(const std::optional<Result>&)>;

    /// Throws `std::runtime_error` for an address that must not be used.
    explicit GameServicesClient(Options options);
    ~GameServicesClient() override;

    /// Null while there is none.
    [[nodiscard]] static GameServicesClient* Current();

    void Authenticate(SignInInteractivity interactivity, std::function<void(SignInStatus)> onResult);
    void SignOut();
    [[nodiscard]] bool IsAuthenticated() const { return SavedGamesClient::current == this; }
    [[nodiscard]] const std::string& playerName() const { return account.name; }
    /// The same account at another store is another player.
    [[nodiscard]] std::string playerId() const { return account.name + "@" + Place(); }

    void ReportScore(const std::string& board, long long score);
    void Unlock(const std::string& achievement, std::function<void(bool)> onReported);
    void LoadScores(const std::string& board, Answer<std::vector<Score>> onLoaded);
    void LoadUnlocked(Answer<std::vector<std::string>> onLoaded);
    /// The JSON text of the remote configuration. Needs no sign-in.
    void LoadConfiguration(Answer<std::string> onLoaded);

    void Open(const std::string& fileName, std::function<void(Status, const Metadata&)> onOpened) override;
    void Read(const Metadata& snapshot, std::function<void(Status, const Content&)> onRead) override;
    void Commit(const Metadata& snapshot, Content content, std::function<void(Status)> onCommitted) override;
    void ShowSelection(const Selection& selection,
                       std::function<void(const std::optional<Metadata>&)> onClosed) override;

    /// Blocks until every request so far has been answered; the answers are then in the main thread's queue.
    void WaitUntilIdle();

    Handle<GameServicesScreens> screens;

private:
    /// Sends a request, turns a good reply into a result on the worker, and hands that to `onResult`.
    template <class Result>
    void Ask(const char* operation, const nlohmann::json& body, Result (*parse)(const nlohmann::json&),
             std::function<void(Status, const Result&)> onResult);
    /// Runs `job` on the worker, and what it returns on the main thread unless this client is gone by then.
    void InBackground(std::function<std::function<void()>()> job);
    /// On the main thread: takes the account up, then asks the player if need be and signs in.
    void OnAccountLoaded(const Account& loaded, SignInInteractivity interactivity,
                         const std::function<void(SignInStatus)>& onResult);
    void SignIn(const std::function<void(SignInStatus)>& onResult);
    [[nodiscard]] std::string Place() const;

    Options options;
    Account account;
    bool signingIn = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::unique_ptr<ServicesEndpoint> endpoint;
    std::unique_ptr<BackgroundQueue> worker;
};
