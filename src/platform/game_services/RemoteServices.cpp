#include "platform/game_services/RemoteServices.h"

#include <fcntl.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

#include "engine/base/Log.h"
#include "platform/game_services/store/Loopback.h"

namespace {

/// For connecting, and for each read or write to go through.
constexpr std::chrono::seconds PATIENCE{3};
/// A reply that trickles in, its head as much as its body, would otherwise hold up every later request, and quitting.
constexpr std::chrono::seconds LONGEST_REQUEST{15};
/// Without a rest after a failure, every queued request would wait out its own timeout, and so would quitting.
constexpr std::chrono::seconds REST_AFTER_FAILURE{5};

constexpr int LAST_PORT = 65535;

std::string CheckedOrigin(const std::string& url) {
    std::smatch parts;
    // A port beyond the last would be wrapped around to another, which could be anybody's.
    if (!std::regex_match(url, parts,
                          std::regex(R"(((https?)://(?:\[([0-9a-fA-F:]+)\]|([\w.-]+))(?::(\d{1,5}))?)/?)")) ||
        (parts[5].matched && std::stoi(parts[5]) > LAST_PORT)) {
        throw std::runtime_error("--services takes an address such as https://example.org:7778");
    }
    if (parts[2] == "http" && !IsLoopback(parts[3].matched ? parts[3] : parts[4])) {
        throw std::runtime_error("--services needs https:// for anywhere but this machine");
    }
    return parts[1];
}

}  // namespace

RemoteServices::RemoteServices(const std::string& url, const std::string& authorityFile)
    : client(std::make_unique<httplib::Client>(CheckedOrigin(url))) {
    // A server that goes away in the middle of a request must not take the game with it.
    std::signal(SIGPIPE, SIG_IGN);
    client->set_connection_timeout(PATIENCE);
    client->set_read_timeout(PATIENCE);
    client->set_write_timeout(PATIENCE);
    client->set_tcp_nodelay(true);
    client->set_socket_options([this](int socket) { WatchSocket(socket); });
    client->enable_server_certificate_verification(true);
    if (!authorityFile.empty()) client->set_ca_cert_path(authorityFile);
    watchdog = std::jthread([this](const std::stop_token& stop) { EndOverdueRequests(stop); });
}

RemoteServices::~RemoteServices() {
    const std::scoped_lock lock(mutex);
    ForgetSocket();
}

ServicesEndpoint::Reply RemoteServices::Send(const Request& request) {
    if (std::chrono::steady_clock::now() < givenUpUntil) return {Status::Unreachable};

    httplib::Request message;
    message.method = "POST";
    message.path = "/v1/" + request.operation;
    message.body = request.body;
    message.set_header("Content-Type", "application/json");
    if (request.account.IsWellFormed()) message.set_header("Authorization", "Bearer " + request.account.Credential());
    std::string body;
    const auto deadline = std::chrono::steady_clock::now() + LONGEST_REQUEST;
    message.content_receiver = [&](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
        return body.append(data, size).size() <= LARGEST_BODY && std::chrono::steady_clock::now() < deadline;
    };

    MarkRequest(deadline);
    const httplib::Result result = client->send(message);
    MarkRequest(std::nullopt);
    if (result) return {static_cast<Status>(result->status), std::move(body)};
    Log::Info("The game services cannot be reached: {}", httplib::to_string(result.error()));
    givenUpUntil = std::chrono::steady_clock::now() + REST_AFTER_FAILURE;
    return {Status::Unreachable};
}

void RemoteServices::MarkRequest(std::optional<Clock::time_point> overdueAt) {
    {
        const std::scoped_lock lock(mutex);
        requestOverdueAt = overdueAt;
        ++requestChanges;
        if (!overdueAt) ForgetSocket();
    }
    changed.notify_all();
}

void RemoteServices::WatchSocket(int socket) {
    const std::scoped_lock lock(mutex);
    // A name with several addresses is tried on a socket for each.
    ForgetSocket();
    // A copy of its own keeps the socket from being closed and its number given to another file while it is watched.
    watchedSocket = fcntl(socket, F_DUPFD_CLOEXEC, 0);
}

void RemoteServices::ForgetSocket() {
    if (watchedSocket >= 0) close(watchedSocket);
    watchedSocket = -1;
}

// The read timeout starts again with every byte, the library reads the head of a reply however many lines it has, and
// a secure connection's handshake waits as long as each byte of it comes within the timeout, so a peer that sends a
// little now and then would keep a request waiting for ever.
void RemoteServices::EndOverdueRequests(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        const std::uint64_t watched = requestChanges;
        const auto hasChanged = [&] { return requestChanges != watched; };
        if (!requestOverdueAt) {
            changed.wait(lock, stop, hasChanged);
        } else if (const Clock::time_point overdueAt = *requestOverdueAt;
                   // The wait reads its deadline with the lock let go, while a request may start or end, so it is
                   // given a copy.
                   !changed.wait_until(lock, stop, overdueAt, hasChanged) && !stop.stop_requested()) {
            // Shutting the socket ends the request's wait, and the request fails. One still under way after that, as
            // when its socket was not yet open, is cut off again. The library's own way of stopping would wait for a
            // handshake to end.
            if (watchedSocket >= 0) shutdown(watchedSocket, SHUT_RDWR);
            requestOverdueAt = Clock::now() + PATIENCE;
        }
    }
}
