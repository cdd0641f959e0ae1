#pragma once

#include <functional>

#include "platform/multiplayer/wire/Packet.h"

/// A few players who hear each other, and nobody else. Whoever has been in it longest is its master.
class Room {
public:
    using Client = int;  ///< the server's number for a connection
    using Outbox = std::function<void(Client, const Wire::Packet&)>;

    /// `outbox` must outlive the room.
    Room(int number, std::string version, int maxPlayers, const Outbox& outbox);

    [[nodiscard]] int number() const { return number_; }
    [[nodiscard]] bool IsEmpty() const { return members.empty(); }
    [[nodiscard]] bool Admits(std::string_view playerVersion) const;

    /// Gives the new actor number.
    int Add(Client client, PlayerProperties properties);

    // `client` must be in the room.
    void Remove(Client client);
    /// Ignored unless it is the master.
    void Close(Client client);
    void Relay(Client client, Wire::SendCall request);
    /// `now` is the server's time, to which the state's own is held close.
    void Relay(Client client, Wire::SendState request, double now);
    [[nodiscard]] int BufferedCallsOf(Client client) const;

private:
    struct Member {
        Client client;
        Wire::Player player;
    };

    [[nodiscard]] bool IsSealed() const { return !open || lastActor >= Wire::LAST_ACTOR; }
    [[nodiscard]] int ActorOf(Client client) const;
    [[nodiscard]] int master() const { return members.front().player.actor; }
    void Broadcast(const Wire::Notice& notice, std::optional<Client> except = {}) const;
    void Buffer(const Wire::Call& call);

    int number_;
    std::string version;
    int maxPlayers;
    const Outbox& outbox;
    bool open = true;
    int lastActor = 0;
    std::vector<Member> members;  ///< by actor number
    std::vector<Wire::Call> bufferedCalls;
};
