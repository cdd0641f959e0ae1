/*
 * Walks the ENet commands in a raw datagram and reports whether a fragment announces more pieces
 * than the limit allows. Each step reads a command, adds its fixed size and payload length to the
 * offset, and goes on until the data ends or a command is unknown.
 */
#include "platform/multiplayer/wire/Datagram.h"

#include <enet/enet.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/multiplayer/wire/Socket.h"

namespace Wire {
namespace {

/// Of the largest packet over the narrowest path, with room to spare for headers.
constexpr std::uint32_t MOST_FRAGMENTS = 2 * Socket::LARGEST_PACKET / ENET_PROTOCOL_MINIMUM_MTU;

/// What lies beyond the end of the datagram reads as zero.
template <class T>
T ReadAt(std::span<const std::uint8_t> datagram, std::size_t offset) {
    // Zeroed first, since a short tail fills only part of it. The offset must not exceed the
    // datagram's size, or the subtraction wraps around.
    T value{};
    std::memcpy(&value, datagram.data() + offset, std::min(sizeof value, datagram.size() - offset));
    return value;
}

}  // namespace

bool ClaimsTooManyFragments(std::span<const std::uint8_t> datagram) {
    if (datagram.size() < sizeof(ENetProtocolHeader)) return false;
    const bool timed = ntohs(ReadAt<ENetProtocolHeader>(datagram, 0).peerID) & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME;

    // Without the flag the sent time is left out, so commands start at byte 2 instead of 4.
    std::size_t offset = timed ? sizeof(ENetProtocolHeader) : offsetof(ENetProtocolHeader, sentTime);
    while (offset < datagram.size()) {
        const auto command = ReadAt<ENetProtocol>(datagram, offset);
        const enet_uint8 kind = command.header.command & ENET_PROTOCOL_COMMAND_MASK;
        // ENet reads no further either.
        if (kind == ENET_PROTOCOL_COMMAND_NONE || kind >= ENET_PROTOCOL_COMMAND_COUNT) return false;

        // Lengths arrive in network byte order. One that points past the end simply stops the
        // loop.
        offset += enet_protocol_command_size(kind);
        switch (kind) {
            case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: offset += ntohs(command.sendReliable.dataLength); break;
            case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE: offset += ntohs(command.sendUnreliable.dataLength); break;
            case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED: offset += ntohs(command.sendUnsequenced.dataLength); break;
            case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
            case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
                if (ntohl(command.sendFragment.fragmentCount) > MOST_FRAGMENTS) return true;
                offset += ntohs(command.sendFragment.dataLength);
        }
    }
    return false;
}

}  // namespace Wire
