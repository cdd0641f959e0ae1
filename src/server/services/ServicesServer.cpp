/*
 * Runs the store behind an HTTP server. The constructor opens the store, installs the handlers,
 * binds the port and gives the accept loop to a thread, which the destructor stops and joins. A
 * request first meets RefuseUnread, which charges it to its address and judges its headers, and
 * goes on to Answer and the store only if that lets it through.
 */
#include "server/services/ServicesServer.h"

#include <csignal>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "platform/game_services/store/Loopback.h"
#include "server/services/BoundedHttpServer.h"

namespace {

using Status = ServicesEndpoint::Status;

constexpr std::string_view BEARER = "Bearer ";
constexpr std::size_t ADDRESSES_BEFORE_FORGETTING = 10'000;

std::unique_ptr<BoundedHttpServer> MakeHttpServer(const ServicesServer::Options& options) {
    if (options.certificateFile.empty() && !IsLoopback(options.address)) {
        throw std::runtime_error("game services on " + options.address + " need --certificate and --key");
    }
    return std::make_unique<BoundedHttpServer>(ServicesEndpoint::LARGEST_BODY, options.certificateFile,
                                               options.keyFile);
}

/// A body must state its length and come uncompressed, or its size could not be bounded before it is read.
bool HasBoundedBody(const httplib::Request& request) {
    const auto length = Text::Parse<std::size_t>(request.get_header_value("Content-Length"));
    // A Transfer-Encoding is refused even beside an acceptable length, because in HTTP it
    // overrides Content-Length.
    return length && *length <= ServicesEndpoint::LARGEST_BODY && !request.has_header("Transfer-Encoding") &&
           !request.has_header("Content-Encoding");
}

}  // namespace

ServicesServer::ServicesServer(const Options& options)
    : options(options), store(options.store), http(MakeHttpServer(options)) {
    // Writing to a connection that the peer has closed raises SIGPIPE, which by default would end
    // the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    store.Open();
    http->set_pre_routing_handler([this](const auto& request, auto& response) {
        using enum httplib::Server::HandlerResponse;
        return RefuseUnread(request, response) ? Handled : Unhandled;
    });
    http->Post("/v1/([a-z-]{1,32})", [this](const auto& request, auto& response) { Answer(request, response); });

    const int port = http->Bind(options.address, options.port);
    url_ = fmt::format("{}://{}:{}", options.certificateFile.empty() ? "http" : "https", options.address, port);
    listener = std::thread([this] { http->listen_after_bind(); });
    // Stopping a server that has not begun to run does nothing, and the destructor would then wait for ever.
    while (!http->is_running()) std::this_thread::yield();
}

ServicesServer::~ServicesServer() {
    http->stop();
    listener.join();
}

bool ServicesServer::RefuseUnread(const httplib::Request& request, httplib::Response& response) {
    // Admit runs whatever the headers say, so a request refused for its body still counts against
    // its address.
    const bool admitted = Admit(request.remote_addr);
    if (admitted && HasBoundedBody(request)) return false;
    response.status = static_cast<int>(admitted ? Status::TooLarge : Status::TooManyRequests);
    return true;
}

void ServicesServer::Answer(const httplib::Request& request, httplib::Response& response) {
    const std::string authorization = request.get_header_value("Authorization");
    const Account account =
        authorization.starts_with(BEARER) ? Account::FromCredential(authorization.substr(BEARER.size())) : Account();
    const ServicesEndpoint::Reply reply = store.Send({request.matches[1], account, request.body});
    if (reply.status == Status::Unauthorized) Log::Info("Refused a wrong token from {}", request.remote_addr);
    response.status = static_cast<int>(reply.status);
    response.set_content(reply.body, "application/json");
}

// Keeps one time for each address instead of a count. At 20 requests a second each costs 0.05 s,
// and a burst of 200 allows a debt of 199 * 0.05 = 9.95 s. Of requests made at one instant, the
// 200th finds a debt of 9.95 s and passes, while the 201st finds 10 s and is refused. A refusal
// adds no debt.
bool ServicesServer::Admit(const std::string& address) {
    const std::chrono::duration<double> cost(1.0 / options.requestsPerSecond);
    const Clock::time_point now = Clock::now();
    const std::lock_guard lock(ratesMutex);
    if (paidOffAt.size() >= ADDRESSES_BEFORE_FORGETTING) {
        // An address that has paid off its debt is treated just like a new one, so forgetting it
        // changes no decision.
        std::erase_if(paidOffAt, [now](const auto& entry) { return entry.second <= now; });
    }
    Clock::time_point& due = paidOffAt[address];
    // Time spent idle earns no credit beyond the burst, as the debt never starts before now.
    due = std::max(due, now);
    if (due - now > cost * (options.requestBurst - 1.0)) return false;
    due += std::chrono::duration_cast<Clock::duration>(cost);
    return true;
}
