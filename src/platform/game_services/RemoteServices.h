#pragma once

#include <chrono>
#include <memory>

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
    std::unique_ptr<httplib::Client> client;
    std::chrono::steady_clock::time_point givenUpUntil;
};
