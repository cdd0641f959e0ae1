/*
 * Ties each view to its number in the client, which hands incoming calls and states to Deliver.
 * Outgoing calls go through the client, and a local copy passes the same sender check as a remote
 * one. States are accepted from the owner alone.
 */
#include "platform/multiplayer/NetworkView.h"

#include "platform/multiplayer/MultiplayerClient.h"

NetworkView::NetworkView(int id, int owner) : id(id), owner(owner) {
    MultiplayerClient::Instance().views[id] = this;
}

NetworkView::~NetworkView() {
    // Matches by pointer, not number, so an older view does not remove the newer one that took its
    // number over.
    std::erase_if(MultiplayerClient::Instance().views, [this](const auto& entry) { return entry.second == this; });
}

bool NetworkView::IsMine() const {
    // Outside a room the local actor is 0 too, so without the first test a room's view would count
    // as owned.
    return owner != 0 && owner == MultiplayerClient::Instance().localActor();
}

void NetworkView::Call(std::string name, Wire::Receivers to, Wire::Values arguments) const {
    MultiplayerClient& client = MultiplayerClient::Instance();
    if (!client.InRoom()) return;
    // Its own copy first, so that a room that this closes admits nobody who would miss the call.
    if (to == Wire::Receivers::All) Deliver({client.localActor(), client.IsMasterClient(), id, name, arguments});
    client.Send(Wire::SendCall{id, std::move(name), to, std::move(arguments)});
}

void NetworkView::Deliver(const Wire::Call& call) const {
    const auto found = receivers.find(call.name);
    if (found == receivers.end()) return;
    const auto& [from, run] = found->second;
    if (from == From::Anyone || (from == From::Master ? call.fromMaster : call.sender == owner)) run(call);
}

void NetworkView::Deliver(const Wire::State& state) const {
    if (readState && state.sender == owner) readState(state.values, state.sentTime);
}
