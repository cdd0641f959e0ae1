/*
 * Turns each request into an action on a room, and hands misconduct back as a reason instead of
 * dropping the client itself. `Handle` picks the `Answer` for the request's type, and a client
 * gets its place through `Seat`. Each seat holds a list iterator, which stays valid while other
 * rooms come and go.
 */
#include "server/rooms/RoomDirectory.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"

namespace {

constexpr int SERVER_FULL = 1;
constexpr std::string_view JOINED_TWICE = "asked for a second room";
constexpr std::string_view NOT_IN_ROOM = "spoke outside a room";

}  // namespace

RoomDirectory::Offence RoomDirectory::Handle(Client client, Wire::Request request, double now) {
    // The message is passed as an lvalue, so that an answer can move strings and properties out of
    // it.
    return std::visit([&](auto& message) { return Answer(client, message, now); }, request);
}

RoomDirectory::Offence RoomDirectory::Answer(Client client, Wire::AskTime& request, double now) const {
    outbox(client, Wire::Encode(Wire::TellTime{request.localTime, now}));
    return {};
}

RoomDirectory::Offence RoomDirectory::Answer(Client client, Wire::JoinRandomRoom& request, double) {
    if (IsInRoom(client)) return JOINED_TWICE;
    if (const auto room = FindOpenRoom(request.version); room != rooms.end()) {
        Seat(client, room, std::move(request.properties));
    } else {
        // No offence: the client stays connected and may ask for a new room next.
        outbox(client, Wire::Encode(Wire::NoRoomFound{}));
    }
    return {};
}

RoomDirectory::Offence RoomDirectory::Answer(Client client, Wire::CreateRoom& request, double) {
    if (IsInRoom(client)) return JOINED_TWICE;
    // Checked first, even though the size goes unused when an open room is found below.
    if (request.maxPlayers < 1 || request.maxPlayers > Wire::MOST_PLAYERS) return "asked for a room of no valid size";

    // Friends who press the button together all find no room, and would each wait in their own for ever.
    auto room = FindOpenRoom(request.version);
    if (room == rooms.end() && std::ssize(rooms) < limits.rooms) {
        // Runs from 1 to the largest int and then starts at 1 again. The remainder is taken before
        // the addition, so the sum cannot overflow.
        lastRoomNumber = lastRoomNumber % std::numeric_limits<int>::max() + 1;
        room = rooms.emplace(rooms.end(), lastRoomNumber, std::move(request.version), request.maxPlayers, outbox);
    }
    if (room != rooms.end()) {
        Seat(client, room, std::move(request.properties));
    } else {
        Log::Info("Refused client {}: all {} rooms are in use", client, limits.rooms);
        outbox(client, Wire::Encode(Wire::JoinRefused{SERVER_FULL, "The server is full"}));
    }
    return {};
}

RoomDirectory::Offence RoomDirectory::Answer(Client client, Wire::CloseRoom&, double) {
    if (!IsInRoom(client)) return NOT_IN_ROOM;
    seats.at(client)->Close(client);
    return {};
}

RoomDirectory::Offence RoomDirectory::Answer(Client client, Wire::SendCall& request, double) {
    if (!IsInRoom(client)) return NOT_IN_ROOM;
    Room& room = *seats.at(client);
    room.Relay(client, std::move(request));
    // Counted after the relay, because a repeat replaces an older call and need not raise the
    // count. With a limit of 16, the seventeenth distinct call is still passed on, but its sender
    // is reported.
    return room.BufferedCallsOf(client) > limits.bufferedCalls ? Offence("buffered too many calls") : Offence();
}

RoomDirectory::Offence RoomDirectory::Answer(Client client, Wire::SendState& request, double now) {
    if (!IsInRoom(client)) return NOT_IN_ROOM;
    seats.at(client)->Relay(client, std::move(request), now);
    return {};
}

void RoomDirectory::Remove(Client client) {
    // The extracted node keeps the iterator usable after the seat has left the map.
    const auto seat = seats.extract(client);
    if (!seat) return;
    const Rooms::iterator room = seat.mapped();
    Log::Info("Client {} left room {}", client, room->number());
    room->Remove(client);
    // The last member's seat is already gone, so no seat is left pointing at the erased room.
    if (room->IsEmpty()) rooms.erase(room);
}

RoomDirectory::Rooms::iterator RoomDirectory::FindOpenRoom(std::string_view version) {
    return std::ranges::find_if(rooms, [version](const Room& room) { return room.Admits(version); });
}

void RoomDirectory::Seat(Client client, Rooms::iterator room, PlayerProperties properties) {
    // This would not replace an existing seat, so callers must have checked `IsInRoom` first.
    seats.emplace(client, room);
    const int actor = room->Add(client, std::move(properties));
    Log::Info("Client {} joined room {} as player {}", client, room->number(), actor);
}
