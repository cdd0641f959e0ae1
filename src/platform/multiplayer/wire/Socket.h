#pragma once

#include <memory>

#include "platform/multiplayer/wire/Packet.h"

struct _ENetEvent;
struct _ENetHost;

namespace Wire {

/// Seconds on a clock that never jumps.
[[nodiscard]] double SteadySeconds();

/// A UDP port that carries connections to other sockets, its peers. Only `Wait` may be called from two threads.
class Socket {
public:
    using Peer = int;  ///< below the socket's number of peers, and reused once a connection has ended

    static constexpr int MOST_PEERS = 4095;
    static constexpr int LARGEST_PACKET = 16 * 1024;  ///< bytes; a larger one is never put together

    struct Address {
        std::uint32_t host = 0;  ///< IPv4, in network order
        int port = 0;

        /// A name may take a while to look up. Nothing when there is no such host.
        [[nodiscard]] static std::optional<Address> Resolve(const std::string& hostName, int port);
        [[nodiscard]] std::string ToString() const;
    };

    struct Event {
        enum class Kind { Connected, Received, Disconnected };

        Kind kind = Kind::Received;
        Peer peer = 0;
        std::uint32_t protocol = 0;  ///< that a peer who connects says it speaks
        Bytes bytes;
    };

    // Both throw `std::runtime_error` when the system refuses the port.
    /// For making connections.
    explicit Socket(int peers = 1);
    /// For taking them. Attempts from one host beyond `peersPerHost`, finished or not, get no answer.
    Socket(Address listenOn, int peers, int peersPerHost);

    [[nodiscard]] Address address() const;
    [[nodiscard]] Address AddressOf(Peer peer) const;
    /// Packets that wait to be sent to the peer, or for an earlier one to arrive from it.
    [[nodiscard]] std::size_t BacklogOf(Peer peer) const;

    /// `Connected` or `Disconnected` follows.
    Peer Connect(Address server, std::uint32_t protocol = PROTOCOL);
    /// Once everything has been delivered; `Disconnected` follows.
    void Disconnect(Peer peer);
    /// At once, and with no event.
    void Drop(Peer peer);

    /// Leaves with the next `Poll` or `Flush`. Does nothing unless the peer is connected.
    void Send(Peer peer, const Packet& packet);
    void Flush();
    /// Returns as soon as a datagram has arrived.
    void Wait(int milliseconds) const;
    /// Never blocks. When no event is waiting, it sends what is due and receives what has arrived. That also keeps the
    /// connections alive, so call it many times a second.
    [[nodiscard]] std::optional<Event> Poll();
    /// An event that `Poll` has already received, without sending or receiving anything.
    [[nodiscard]] std::optional<Event> PollReceived();

private:
    struct Closer {
        void operator()(_ENetHost* host) const;
    };

    Event Translate(_ENetEvent& happened);

    std::unique_ptr<_ENetHost, Closer> host;
};

}  // namespace Wire
