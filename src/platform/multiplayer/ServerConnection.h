#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/multiplayer/SharedClock.h"
#include "platform/multiplayer/wire/Socket.h"

/// One connection to the race server, from dialling to hanging up. A thread of its own serves it, so that it outlasts
/// a long load and reads the server's clock without waiting for a frame.
class ServerConnection {
public:
    enum class Status { Connecting, Connected, Ended };

    struct Endpoint {
        std::string host;
        int port = Wire::DEFAULT_PORT;

        /// From HOST[:PORT]; nothing if it is not of that form.
        [[nodiscard]] static std::optional<Endpoint> Parse(std::string_view text);
    };

    /// Returns at once. Throws `std::runtime_error` when the system has no socket to give.
    explicit ServerConnection(Endpoint server);

    /// `Connected` once the server's clock is known too.
    [[nodiscard]] Status status() const { return status_; }
    /// What to add to `Wire::SteadySeconds` for the server's time.
    [[nodiscard]] double clockOffset() const { return clockOffset_; }

    void Send(const Wire::Request& request);
    /// The oldest that is waiting. Those that arrived before the end can still be taken after it.
    [[nodiscard]] std::optional<Wire::Notice> Receive();
    /// Begins to say goodbye. Destroying the connection does so too, and waits a second at most.
    void Close() { thread.request_stop(); }

private:
    void Run(const std::stop_token& stop, const Endpoint& server);
    /// False when the connection is over.
    bool Serve();
    bool Accept(const Wire::Bytes& packet);
    void AskTimeWhenDue();

    std::atomic<Status> status_ = Status::Connecting;
    std::atomic<double> clockOffset_ = 0.0;

    std::mutex mutex;  ///< guards all below
    Wire::Socket socket;
    bool linked = false;
    std::deque<Wire::Notice> inbox;
    SharedClock clock;
    double askedTimeAt = 0.0;
    double lastReceiveCall = Wire::SteadySeconds();

    std::jthread thread;  ///< last, so that it ends first
};
