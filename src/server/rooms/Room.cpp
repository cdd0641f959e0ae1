/*
 * Keeps one group of players and decides who hears what. Members stand in the order they joined,
 * so the first is the master and the role passes on by itself when that one is erased. Requests
 * arrive by client, are stamped here with the sender's actor number and leave encoded through the
 * outbox.
 */
#include "server/rooms/Room.h"

#include <algorithm>

namespace {

/// Races are decided by the times of states, so nobody may date one far back.
constexpr double OLDEST_STATE = 2.0;  ///< seconds
/// Of the buffered calls that former masters have left behind.
constexpr std::ptrdiff_t MOST_INHERITED_CALLS = 16;

}  // namespace

Room::Room(int number, std::string version, int maxPlayers, const Outbox& outbox)
    : number_(number), version(std::move(version)), maxPlayers(maxPlayers), outbox(outbox) {}

bool Room::Admits(std::string_view playerVersion) const {
    // A room that has given out its last actor number stays sealed even with places free, since
    // numbers are not used again.
    return !IsSealed() && std::ssize(members) < maxPlayers && playerVersion == version;
}

int Room::Add(Client client, PlayerProperties properties) {
    const Wire::Player player{++lastActor, std::move(properties)};
    // Sent before the newcomer becomes a member, so that only the others get it; the newcomer
    // finds itself in the list in `Joined`.
    Broadcast(Wire::PlayerEntered{player});
    members.push_back({client, player});

    Wire::Joined joined{player.actor, master()};
    for (const Member& member : members) joined.players.push_back(member.player);
    outbox(client, Wire::Encode(joined));
    for (const Wire::Call& call : bufferedCalls) outbox(client, Wire::Encode(call));
    return player.actor;
}

void Room::Remove(Client client) {
    // Looked up before the erasure, as the number cannot be found afterwards.
    const int actor = ActorOf(client);
    std::erase_if(members, [client](const Member& member) { return member.client == client; });
    if (IsEmpty()) return;
    Broadcast(Wire::PlayerLeft{actor, master()});
    if (members.size() == 1 && IsSealed()) Broadcast(Wire::Stranded{});

    // What a master has decided stands, for its successor does not repeat it.
    std::erase_if(bufferedCalls, [actor](const Wire::Call& call) { return call.sender == actor && !call.fromMaster; });
    // A sender numbered below the master has left, and its ordinary calls went with it, so these
    // are the decisions of former masters. With 18 of them, the two oldest go.
    const auto isInherited = [this](const Wire::Call& call) { return call.sender < master(); };
    while (std::ranges::count_if(bufferedCalls, isInherited) > MOST_INHERITED_CALLS) {
        bufferedCalls.erase(std::ranges::find_if(bufferedCalls, isInherited));
    }
}

void Room::Close(Client client) {
    if (ActorOf(client) == master()) open = false;
}

void Room::Relay(Client client, Wire::SendCall request) {
    const int sender = ActorOf(client);
    const Wire::Call call{sender, sender == master(), request.view, std::move(request.name),
                          std::move(request.arguments)};
    switch (request.receivers) {
        using enum Wire::Receivers;
        // Both leave the sender out, while the kinds sent via the server reach it as well.
        case All:
        case Others: return Broadcast(call, client);
        case AllBufferedViaServer: Buffer(call); [[fallthrough]];
        case AllViaServer: return Broadcast(call);
        case MasterClient: return outbox(members.front().client, Wire::Encode(call));
    }
}

void Room::Relay(Client client, Wire::SendState request, double now) {
    // At a `now` of 100, a state dated 90 becomes 98 and one dated 105 becomes 100.
    const double sentTime = std::clamp(request.sentTime, now - OLDEST_STATE, now);
    Broadcast(Wire::State{ActorOf(client), request.view, sentTime, std::move(request.values)}, client);
}

int Room::BufferedCallsOf(Client client) const {
    return static_cast<int>(std::ranges::count(bufferedCalls, ActorOf(client), &Wire::Call::sender));
}

int Room::ActorOf(Client client) const {
    return std::ranges::find(members, client, &Member::client)->player.actor;
}

void Room::Broadcast(const Wire::Notice& notice, std::optional<Client> except) const {
    const Wire::Packet packet = Wire::Encode(notice);
    for (const Member& member : members) {
        if (member.client != except) outbox(member.client, packet);
    }
}

void Room::Buffer(const Wire::Call& call) {
    // A repeat replaces the earlier call and moves to the end of the replay. Masters count as one
    // voice, so a new master's call replaces its predecessor's of the same view and name.
    std::erase_if(bufferedCalls, [&call](const Wire::Call& old) {
        const bool sameVoice = old.sender == call.sender || (old.fromMaster && call.fromMaster);
        return sameVoice && old.view == call.view && old.name == call.name;
    });
    bufferedCalls.push_back(call);
}
