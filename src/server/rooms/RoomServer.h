#pragma once

#include "platform/multiplayer/wire/Socket.h"
#include "server/rooms/RoomDirectory.h"

/// Serves race rooms on one UDP port, and drops whoever asks too much of it.
class RoomServer {
public:
    /// Any larger, and four players' properties might not fit into the packet that introduces them.
    static constexpr int LARGEST_PACKET_SETTING = Wire::Socket::LARGEST_PACKET / (Wire::MOST_PLAYERS + 1);

    struct Options {
        std::string address = "127.0.0.1";
        int port = Wire::DEFAULT_PORT;  ///< 0 picks a free one
        int mostClients = Wire::Socket::MOST_PEERS;
        int mostClientsPerAddress = 16;
        int largestPacket = 1200;  ///< bytes
        /// From one client, in the long run. A master repeats itself in every frame until it hears its own echo.
        double messagesPerSecond = 400.0;
        RoomDirectory::Limits limits;
    };

    /// Throws `std::runtime_error` when it cannot listen.
    explicit RoomServer(const Options& options);
    /// Tells the clients, so that they need not time out.
    ~RoomServer();

    /// As HOST:PORT.
    [[nodiscard]] std::string address() const { return socket.address().ToString(); }

    /// Answers what has arrived, then waits a millisecond, or up to ten when nothing had. Call it in a loop.
    void Serve();

private:
    using Peer = Wire::Socket::Peer;

    struct Visitor {
        Wire::Socket::Address address;
        double connectedAt = 0.0;
        double paidOffAt = 0.0;  ///< when its messages so far will have been covered by its rate
    };

    [[nodiscard]] double Now() const { return Wire::SteadySeconds() - startedAt; }
    void Admit(Peer peer, std::uint32_t protocol);
    [[nodiscard]] RoomDirectory::Offence Receive(Peer peer, const Wire::Bytes& packet);
    void Forget(Peer peer);
    void Drop(Peer peer, std::string_view offence);
    void DropLaggards();

    Options options;
    Wire::Socket socket;
    RoomDirectory directory;
    std::unordered_map<Peer, Visitor> visitors;
    double startedAt = Wire::SteadySeconds();
    double nextInspection = 0.0;
};
