/*
 * Converts between bytes and padded standard base64 through libsodium.
 */
#include "platform/game_services/store/Base64.h"

#include <sodium.h>

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    // The length includes a terminating null, which is dropped below: 3 bytes ask for 5 characters
    // and leave 4.
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    text.pop_back();
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    std::vector<std::uint8_t> bytes(text.size() + 1);
    std::size_t length = 0;
    // With no characters to ignore and no end pointer, a stray character anywhere makes this fail.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}
