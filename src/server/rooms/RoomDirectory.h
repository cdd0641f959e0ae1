#pragma once

#include <list>
#include <unordered_map>

#include "server/rooms/Room.h"

/// Finds every player a room, and passes what they say on to it. It knows nothing of sockets.
class RoomDirectory {
public:
    using Client = Room::Client;
    /// Why a client is to be dropped; nothing when all is well.
    using Offence = std::optional<std::string_view>;

    struct Limits {
        int rooms = 2048;
        int bufferedCalls = 16;  ///< of one player
    };

    RoomDirectory(Limits limits, Room::Outbox outbox) : limits(limits), outbox(std::move(outbox)) {}
    RoomDirectory(const RoomDirectory&) = delete;
    RoomDirectory& operator=(const RoomDirectory&) = delete;

    /// `now` is the server's time, in seconds.
    [[nodiscard]] Offence Handle(Client client, Wire::Request request, double now);
    /// Harmless for a client that is in no room.
    void Remove(Client client);
    [[nodiscard]] bool IsInRoom(Client client) const { return seats.contains(client); }

private:
    using Rooms = std::list<Room>;

    Offence Answer(Client client, Wire::AskTime& request, double now) const;
    Offence Answer(Client client, Wire::JoinRandomRoom& request, double now);
    Offence Answer(Client client, Wire::CreateRoom& request, double now);
    Offence Answer(Client client, Wire::CloseRoom& request, double now);
    Offence Answer(Client client, Wire::SendCall& request, double now);
    Offence Answer(Client client, Wire::SendState& request, double now);

    [[nodiscard]] Rooms::iterator FindOpenRoom(std::string_view version);
    void Seat(Client client, Rooms::iterator room, PlayerProperties properties);

    Limits limits;
    Room::Outbox outbox;
    Rooms rooms;  ///< oldest first, so that those who have waited longest get company first
    std::unordered_map<Client, Rooms::iterator> seats;
    int lastRoomNumber = 0;
};
