#pragma once

#include <mutex>
#include <optional>

#include "platform/game_services/store/Database.h"
#include "platform/game_services/store/ServicesEndpoint.h"

/// Accounts, scores, achievements and snapshots in one SQLite file. A request can only touch its own account's rows.
/// Safe from any thread.
class ServicesStore final : public ServicesEndpoint {
public:
    struct Options {
        std::string databaseFile;
        std::string configurationFile;  ///< JSON, read anew for every request; it need not exist
        int mostAccounts = 100'000;
    };

    explicit ServicesStore(Options options) : options(std::move(options)) {}

    /// Done by the first request otherwise. Throws `std::runtime_error`.
    void Open();

    [[nodiscard]] Reply Send(const Request& request) override;

private:
    [[nodiscard]] Reply Answer(const Request& request);
    [[nodiscard]] Reply Configuration() const;
    void Register(const Account& account);

    Options options;
    std::mutex mutex;
    std::optional<Database> database;
};
