#pragma once

#include <functional>
#include <map>

#include "platform/multiplayer/ValueReader.h"

/// An address that every game in a room shares. Named calls made on it run on the view of the same number elsewhere,
/// and its owner can stream a state to the others. It receives for as long as it exists, and must not be destroyed by
/// one of its own handlers.
class NetworkView {
public:
    /// Whose calls of a name count. Any other's are ignored, as are calls with the wrong arguments.
    enum class From { Anyone, Master, Owner };

    /// `owner` is an actor number, or 0 for a view that is the room's. It takes the number over from an older view.
    explicit NetworkView(int id, int owner = 0);
    ~NetworkView();
    NetworkView(const NetworkView&) = delete;
    NetworkView& operator=(const NetworkView&) = delete;

    [[nodiscard]] bool IsMine() const;

    /// `handler` takes the sender's actor number, then the arguments.
    template <class... Arguments, class Handler>
    void On(std::string name, From from, Handler handler) {
        receivers[std::move(name)] = {from, [handler](const Wire::Call& call) {
                                          if (const auto arguments = Wire::Read<Arguments...>(call.arguments)) {
                                              std::apply(std::bind_front(handler, call.sender), *arguments);
                                          }
                                      }};
    }
    /// Does nothing outside a room.
    void Call(std::string name, Wire::Receivers to, Wire::Values arguments = {}) const;

    /// Asked of the owner ten times a second. No values, no state sent.
    std::function<Wire::Values()> writeState;
    /// Given the owner's states in order, though some may be lost. `sentTime` is on the network clock.
    std::function<void(const Wire::Values& values, double sentTime)> readState;

private:
    friend class MultiplayerClient;

    struct Receiver {
        From from = From::Anyone;
        std::function<void(const Wire::Call&)> run;
    };

    void Deliver(const Wire::Call& call) const;
    void Deliver(const Wire::State& state) const;

    int id;
    int owner;
    std::map<std::string, Receiver> receivers;
};
