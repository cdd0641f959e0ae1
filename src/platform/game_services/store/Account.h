#pragma once

#include <string>
#include <string_view>

/// Who a player is to the game services. Whoever holds the token is that player, so it is never logged or shown.
struct Account {
    std::string name;
    std::string token;

    /// Reads the file; where there is none, makes up an account and writes it so that only its owner can read it.
    /// `wantedName` may be empty. Throws `std::runtime_error`.
    [[nodiscard]] static Account LoadOrCreate(const std::string& file, const std::string& wantedName);

    /// Up to 16 letters, digits, "_" and "-".
    [[nodiscard]] static bool IsValidName(std::string_view name);
    [[nodiscard]] bool IsWellFormed() const;
    /// What a store keeps in the token's place.
    [[nodiscard]] std::string TokenHash() const;
    [[nodiscard]] bool Matches(std::string_view tokenHash) const;

    /// "name:token", as in the file and on the wire.
    [[nodiscard]] std::string Credential() const { return name + ":" + token; }
    [[nodiscard]] static Account FromCredential(std::string_view credential);
};
