#include <cassert>

#include "engine/base/Log.h"
#include "server/rooms/RoomDirectory.h"

// Millions of joins would drown the fuzzer's own output.
void Log::Write(Level, std::string_view) {}

/// The input is a conversation: again and again a client, a length and a packet. Nothing in it may crash the server's
/// decoder or its rooms, make them send what a game would refuse, or reach a player in another room.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    constexpr int CLIENTS = 6, BYSTANDER = CLIENTS;
    int heardByBystander = 0;
    RoomDirectory rooms({.rooms = 3, .bufferedCalls = 2}, [&](int client, const Wire::Packet& packet) {
        assert(Wire::DecodeNotice(packet.bytes));
        heardByBystander += client == BYSTANDER;
    });
    const auto say = [&rooms](int client, std::optional<Wire::Request> request) {
        if (!request || rooms.Handle(client, std::move(*request), 100.0)) rooms.Remove(client);
    };
    say(BYSTANDER, Wire::CreateRoom{"", {}, 1});
    for (const int client : {0, 1}) say(client, Wire::CreateRoom{});

    for (std::span rest(data, size); rest.size() >= 2;) {
        const auto packet = rest.subspan(2, std::min<size_t>(rest[1], rest.size() - 2));
        say(rest[0] % CLIENTS, Wire::DecodeRequest(packet));
        rest = rest.subspan(2 + packet.size());
    }
    assert(heardByBystander == 1);
    return 0;
}
