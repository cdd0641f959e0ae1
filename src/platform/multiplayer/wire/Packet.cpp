/*
 * Turns messages into MessagePack bytes and back. A message travels as one array: its index in the
 * variant, then its fields in the order in which `Fields` gives them. The `Put` overloads on the
 * way out mirror the `Get` overloads on the way in, so a change to one side needs the same change
 * to the other. Decoding parses within limits, finds the type by the index and fills the fields; a
 * failed check throws, and `DecodeAny` turns that into an empty result.
 */
#include "platform/multiplayer/wire/Packet.h"

#include <bit>
#include <cmath>
#include <msgpack.hpp>

namespace Wire {
namespace {

// A message with a list of players would reach all six: message, list, player, properties, entry
// and the array of a `Vector2`.
constexpr std::size_t DEEPEST_NESTING = 6;
constexpr double LATEST_TIME = 1e12;  ///< seconds; sums of times stay finite
constexpr std::uint8_t FLOAT_32 = 0xCA, FLOAT_64 = 0xCB;

// Messages that may be lost on the way; a type not named here is sent reliably.
template <class T>
concept Fleeting =
    std::same_as<T, AskTime> || std::same_as<T, TellTime> || std::same_as<T, SendState> || std::same_as<T, State>;

class Writer {
public:
    template <class Message>
    static Packet PacketOf(std::size_t kind, const Message& message) {
        Writer writer;
        // The cast picks the `int` overload, as a `std::size_t` would fit several equally well. A
        // message with two fields becomes an array of three.
        std::apply([&](const auto&... fields) { writer.PutArray(static_cast<int>(kind), fields...); },
                   Message::Fields(message));
        return {std::move(writer.bytes), !Fleeting<Message>};
    }

    /// The stream that the packer writes to.
    void write(const char* data, std::size_t size) { bytes.insert(bytes.end(), data, data + size); }

private:
    void PutArray(const auto&... items) {
        packer.pack_array(sizeof...(items));
        (Put(items), ...);
    }

    // The packer would turn a whole float into an integer, and a value must arrive as the type that was sent.
    void Put(float number) { PutBits(FLOAT_32, std::bit_cast<std::uint32_t>(number)); }
    void Put(double number) { PutBits(FLOAT_64, std::bit_cast<std::uint64_t>(number)); }
    void PutBits(std::uint8_t tag, auto bits) {
        bytes.push_back(tag);
        // Highest byte first, as MessagePack requires: 1.0f has the bits 0x3F800000 and goes out
        // as CA 3F 80 00 00.
        for (int shift = 8 * (sizeof bits - 1); shift >= 0; shift -= 8) bytes.push_back(bits >> shift & 0xFF);
    }

    void Put(int number) { packer.pack(number); }
    void Put(bool flag) { packer.pack(flag); }
    void Put(Receivers receivers) { Put(static_cast<int>(receivers)); }
    void Put(const std::string& text) { packer.pack(text); }
    void Put(const Bytes& data) { packer.pack(data); }
    void Put(const Player& player) { PutArray(player.actor, player.properties); }
    void Put(Vector2 vector) { PutArray(vector.x, vector.y); }
    void Put(const PlayerProperties::value_type& entry) { PutArray(entry.first, entry.second); }

    template <class... Types>
    void Put(const std::variant<Types...>& value) {
        // The index of the alternative is not sent. `Get` tells the alternatives apart by their
        // MessagePack type, so no two may share one.
        std::visit([&](const auto& held) { Put(held); }, value);
    }
    template <class T>
    void Put(const std::vector<T>& list) {
        packer.pack_array(list.size());
        for (const T& item : list) Put(item);
    }

    Bytes bytes;
    // Keeps a reference to this writer, so a `Writer` must stay where it was made; `PacketOf`
    // moves out only the bytes.
    msgpack::packer<Writer> packer{*this};
};

/// Every function throws for an object of another type or size.
class Reader {
public:
    // Tries the kinds one by one: for a message of kind 2, the calls for 0 and 1 pass it on and
    // the next one fills it. A number past the last kind ends in the throw below, while a negative
    // one already fails in `as`.
    template <class Variant, std::size_t Kind = 0>
    static Variant MessageOf(const msgpack::object& object) {
        if constexpr (Kind < std::variant_size_v<Variant>) {
            Require(!Items(object).empty());
            if (Items(object).front().as<std::size_t>() != Kind) return MessageOf<Variant, Kind + 1>(object);
            std::variant_alternative_t<Kind, Variant> message;
            GetAll(Items(object).subspan(1), decltype(message)::Fields(message));
            return message;
        } else {
            throw msgpack::type_error();
        }
    }

private:
    using Object = const msgpack::object&;
    using Type = msgpack::type::object_type;

    static void Require(bool holds) {
        if (!holds) throw msgpack::type_error();
    }
    static std::span<const msgpack::object> Items(Object object) {
        Require(object.type == Type::ARRAY);
        return {object.via.array.ptr, object.via.array.size};
    }
    template <class... Fields>
    static void GetAll(std::span<const msgpack::object> items, std::tuple<Fields&...> fields) {
        // The count must match exactly, so a missing or surplus field is refused and the iterator
        // below stays within the items.
        Require(items.size() == sizeof...(Fields));
        std::apply([item = items.begin()](auto&... field) mutable { (Get(*item++, field), ...); }, fields);
    }

    static void Get(Object object, int& number) { object.convert(number); }
    static void Get(Object object, bool& flag) { object.convert(flag); }
    static void Get(Object object, std::string& text) { object.convert(text); }
    static void Get(Object object, float& number) {
        // `convert` alone would also take integers and doubles.
        Require(object.type == Type::FLOAT32);
        object.convert(number);
    }
    // NaN fails the comparison, so it is refused along with the infinities and times beyond the
    // limit in either direction.
    static void Get(Object object, double& time) { Require(std::abs(object.convert(time)) < LATEST_TIME); }
    static void Get(Object object, Receivers& receivers) {
        receivers = static_cast<Receivers>(object.as<int>());
        Require(receivers >= Receivers::All && receivers <= Receivers::MasterClient);
    }
    static void Get(Object object, Value& value) {
        switch (object.type) {
            case Type::FLOAT32: value = object.as<float>(); break;
            case Type::FLOAT64: value = object.as<double>(); break;
            case Type::STR: value = object.as<std::string>(); break;
            case Type::BIN: value = object.as<Bytes>(); break;
            case Type::ARRAY: {
                Vector2& vector = value.emplace<Vector2>();
                GetAll(Items(object), std::tie(vector.x, vector.y));
                break;
            }
            // Only integers that fit 32 bits get through; nil, a boolean or a map throws here.
            default: value = object.as<std::int32_t>();
        }
    }
    static void Get(Object object, PlayerProperty& value) {
        value = object.type == Type::STR ? PlayerProperty(object.as<std::string>()) : object.as<std::int32_t>();
    }
    static void Get(Object object, PlayerProperties::value_type& entry) {
        GetAll(Items(object), std::tie(entry.first, entry.second));
    }
    static void Get(Object object, Player& player) {
        GetAll(Items(object), std::tie(player.actor, player.properties));
        Require(player.actor >= 1 && player.actor <= LAST_ACTOR);
    }
    template <class T>
    static void Get(Object object, std::vector<T>& list) {
        for (Object item : Items(object)) Get(item, list.emplace_back());
    }
};

template <class Variant>
Packet EncodeAny(const Variant& message) {
    // The index is the number on the wire, so moving an alternative within the variant changes the
    // format for both sides.
    return std::visit([&](const auto& held) { return Writer::PacketOf(message.index(), held); }, message);
}

template <class Variant>
std::optional<Variant> DecodeAny(std::span<const std::uint8_t> bytes) try {
    const msgpack::unpack_limit limits(LONGEST_LIST, /*map=*/0, LONGEST_TEXT, LONGEST_TEXT, /*ext=*/0, DEEPEST_NESTING);
    std::size_t used = 0;
    const msgpack::object_handle parsed =
        msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size(), used, nullptr, nullptr, limits);
    // Bytes left over after a complete object make the whole packet invalid.
    if (used != bytes.size()) return std::nullopt;
    return Reader::MessageOf<Variant>(*parsed);
} catch (const msgpack::unpack_error&) {
    return std::nullopt;
} catch (const msgpack::type_error&) {
    return std::nullopt;
}

}  // namespace

Packet Encode(const Request& request) {
    return EncodeAny(request);
}

Packet Encode(const Notice& notice) {
    return EncodeAny(notice);
}

std::optional<Request> DecodeRequest(std::span<const std::uint8_t> bytes) {
    return DecodeAny<Request>(bytes);
}

std::optional<Notice> DecodeNotice(std::span<const std::uint8_t> bytes) {
    return DecodeAny<Notice>(bytes);
}

}  // namespace Wire
