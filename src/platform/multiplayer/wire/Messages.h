#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/math/Vector2.h"
#include "platform/multiplayer/PlayerProperties.h"

/// What a game and the race server say to each other. A message travels as a MessagePack array: its index in `Request`
/// or `Notice`, then its `Fields`. Times are seconds.
namespace Wire {

/// Raise it with every change to this file.
inline constexpr std::uint32_t PROTOCOL = 0x42524D02;
inline constexpr int DEFAULT_PORT = 7777;

inline constexpr int MOST_PLAYERS = 4;   ///< in a room
inline constexpr int LAST_ACTOR = 255;   ///< a room numbers its players from 1, and never reuses a number
inline constexpr int LONGEST_LIST = 16;  ///< of arguments, values or properties
inline constexpr int LONGEST_TEXT = 512;

using Bytes = std::vector<std::uint8_t>;
using Value = std::variant<std::int32_t, float, double, std::string, Bytes, Vector2>;
using Values = std::vector<Value>;

enum class Receivers {
    All,  ///< the sender runs its own copy at once
    AllViaServer,
    /// Also whoever joins later. A call replaces the buffered one of the same name and view from the same player, or
    /// from any master if it is the master's.
    AllBufferedViaServer,
    Others,
    MasterClient,
};

struct Player {
    int actor = 0;
    PlayerProperties properties;
};

// From a game to the server.

struct AskTime {
    double localTime = 0.0;

    static auto Fields(auto& m) { return std::tie(m.localTime); }
};

struct JoinRandomRoom {
    std::string version;  ///< games of different versions never meet
    PlayerProperties properties;

    static auto Fields(auto& m) { return std::tie(m.version, m.properties); }
};

struct CreateRoom {
    std::string version;
    PlayerProperties properties;
    int maxPlayers = MOST_PLAYERS;

    static auto Fields(auto& m) { return std::tie(m.version, m.properties, m.maxPlayers); }
};

/// The master admits nobody else.
struct CloseRoom {
    static auto Fields(auto&) { return std::tie(); }
};

struct SendCall {
    int view = 0;
    std::string name;
    Receivers receivers = Receivers::Others;
    Values arguments;

    static auto Fields(auto& m) { return std::tie(m.view, m.name, m.receivers, m.arguments); }
};

struct SendState {
    int view = 0;
    double sentTime = 0.0;
    Values values;

    static auto Fields(auto& m) { return std::tie(m.view, m.sentTime, m.values); }
};

using Request = std::variant<AskTime, JoinRandomRoom, CreateRoom, CloseRoom, SendCall, SendState>;

// From the server to a game.

struct TellTime {
    double localTime = 0.0;  ///< as it was asked
    double serverTime = 0.0;

    static auto Fields(auto& m) { return std::tie(m.localTime, m.serverTime); }
};

struct Joined {
    int actor = 0;
    int master = 0;
    std::vector<Player> players;  ///< by actor number, the new one included

    static auto Fields(auto& m) { return std::tie(m.actor, m.master, m.players); }
};

struct NoRoomFound {
    static auto Fields(auto&) { return std::tie(); }
};

struct JoinRefused {
    int code = 0;
    std::string message;

    static auto Fields(auto& m) { return std::tie(m.code, m.message); }
};

struct PlayerEntered {
    Player player;

    static auto Fields(auto& m) { return std::tie(m.player); }
};

struct PlayerLeft {
    int actor = 0;
    int master = 0;  ///< from now on

    static auto Fields(auto& m) { return std::tie(m.actor, m.master); }
};

/// The player has been left alone in a room that will admit nobody else.
struct Stranded {
    static auto Fields(auto&) { return std::tie(); }
};

/// The sender is stamped by the server, so it cannot be forged.
struct Call {
    int sender = 0;
    bool fromMaster = false;  ///< when it was sent
    int view = 0;
    std::string name;
    Values arguments;

    static auto Fields(auto& m) { return std::tie(m.sender, m.fromMaster, m.view, m.name, m.arguments); }
};

struct State {
    int sender = 0;
    int view = 0;
    double sentTime = 0.0;
    Values values;

    static auto Fields(auto& m) { return std::tie(m.sender, m.view, m.sentTime, m.values); }
};

using Notice =
    std::variant<TellTime, Joined, NoRoomFound, JoinRefused, PlayerEntered, PlayerLeft, Call, State, Stranded>;

}  // namespace Wire
