#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/game_services/store/ServicesStore.h"

class BoundedHttpServer;

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

/// Serves a store as POST /v1/<operation>, on threads of its own, for as long as it exists.
class ServicesServer {
public:
    struct Options {
        std::string address = "127.0.0.1";
        int port = 0;  ///< 0 picks a free one
        ServicesStore::Options store{.databaseFile = "brumblo-services.db"};
        std::string certificateFile;  ///< with the key, for HTTPS; required for any address but loopback
        std::string keyFile;
        double requestsPerSecond = 20.0;  ///< from one address, in the long run
        double requestBurst = 200.0;      ///< requests that one address may make at once
    };

    /// Throws `std::runtime_error` when it cannot serve.
    explicit ServicesServer(const Options& options);
    ~ServicesServer();

    [[nodiscard]] const std::string& url() const { return url_; }

private:
    using Clock = std::chrono::steady_clock;

    [[nodiscard]] bool RefuseUnread(const httplib::Request& request, httplib::Response& response);
    void Answer(const httplib::Request& request, httplib::Response& response);
    [[nodiscard]] bool Admit(const std::string& address);

    Options options;
    ServicesStore store;
    std::unique_ptr<BoundedHttpServer> http;
    std::string url_;
    std::mutex ratesMutex;
    /// For each address, when the requests that it has made so far will have been paid off.
    std::unordered_map<std::string, Clock::time_point> paidOffAt;
    std::thread listener;
};
