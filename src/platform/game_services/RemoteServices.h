#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/game_services/store/ServicesEndpoint.h"

namespace httplib {
class Client;
}

/// The store behind a brumblo-server. For one thread.
class RemoteServices final : public ServicesEndpoint {
public:
    /// `url` is https://HOST[:PORT], or http:// for this machine. Certificates are verified against the system's
    /// authorities, or against `authorityFile` if one is given. Throws `std::runtime_error` for any other address.
    RemoteServices(const std::string& url, const std::string& authorityFile);
    ~RemoteServices() override;

    [[nodiscard]] Reply Send(const Request& request) override;

private:
    using Clock = std::chrono::steady_clock;

    /// Cuts off a request that has outlived its time, whether it waits for the head of the reply or for its body.
    void EndOverdueRequests(const std::stop_token& stop);
    /// With the deadline of a request that starts, or with none as it ends.
    void MarkRequest(std::optional<Clock::time_point> overdueAt);
    /// With each socket that a request opens, so that the watchdog can shut it.
    void WatchSocket(int socket);
    /// With the lock held.
    void ForgetSocket();

    std::unique_ptr<httplib::Client> client;
    std::chrono::steady_clock::time_point givenUpUntil;

    std::mutex mutex;                                   ///< guards the three below
    std::optional<Clock::time_point> requestOverdueAt;  ///< while one is under way
    std::uint64_t requestChanges = 0;                   ///< counts each start and end of a request
    int watchedSocket = -1;                             ///< a copy of the descriptor of the request's socket
    std::condition_variable_any changed;

    std::jthread watchdog;  ///< last, so that it ends first
};
