/*
 * Creates, loads and checks the name and secret token that identify a player. On a first start a
 * random token is made and written to the file, which is then read back through the same parsing
 * and checks as on later starts. A store holds a hash of the token, and a token presented later is
 * hashed again and compared with that.
 */
#include "platform/game_services/store/Account.h"

#include <fmt/core.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/base/ReplaceFile.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t LONGEST_NAME = 16;
using Secret = std::array<unsigned char, 32>;

// A made-up name is a mood, a beast and a number below NAME_NUMBERS, which keeps it within LONGEST_NAME.
constexpr std::array MOODS{"Swift", "Nifty", "Zippy", "Bold", "Jolly", "Lucky", "Dizzy", "Plucky", "Sunny", "Turbo"};
constexpr std::array BEASTS{"Otter", "Gecko", "Puffin", "Lynx", "Newt", "Yak", "Wombat", "Finch", "Badger", "Moose"};
// PluckyWombat999, one of the longest, has 15 of the 16 characters allowed.
constexpr std::uint32_t NAME_NUMBERS = 1000;

void StartSodium() {
    // Calling this again is harmless: a repeated sodium_init returns 1, and only a negative result
    // is a failure.
    if (sodium_init() < 0) throw std::runtime_error("there is no source of randomness");
}

std::string ToHex(const Secret& bytes) {
    // Two digits for each byte, and the terminating null that sodium_bin2hex writes: 65 characters
    // for a string of 64.
    std::array<char, 2 * sizeof(Secret) + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
}

Account MakeUp(const std::string& wantedName) {
    StartSodium();
    Secret secret;
    randombytes_buf(secret.data(), secret.size());
    const std::string madeUpName =
        fmt::format("{}{}{}", MOODS[randombytes_uniform(MOODS.size())], BEASTS[randombytes_uniform(BEASTS.size())],
                    randombytes_uniform(NAME_NUMBERS));
    return {wantedName.empty() ? madeUpName : wantedName, ToHex(secret)};
}

void WritePrivately(const std::string& file, const std::string& text) {
    if (const std::error_code error = ReplaceFile(file, text)) throw std::system_error(error, "cannot write " + file);
}

}  // namespace

Account Account::LoadOrCreate(const std::string& file, const std::string& wantedName) {
    // `wantedName` counts only here; once the file exists, the name in it stands.
    if (!fs::exists(file)) WritePrivately(file, MakeUp(wantedName).Credential() + "\n");
    // A copy from another machine arrives with whatever permissions the copying gave it.
    std::error_code readOnlyFolder;
    fs::permissions(file, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, readOnlyFolder);

    // Saying that a whole file is damaged would have the player remove the only key to their account.
    std::ifstream stream(file);
    if (!stream) throw std::system_error(errno, std::generic_category(), "cannot read " + file);
    std::string credential;
    // Reading a word drops the newline written after the credential. An empty file leaves an empty
    // string, which ends up as "damaged" below.
    stream >> credential;
    Account account = FromCredential(credential);
    if (!account.IsWellFormed()) throw std::runtime_error(file + " is damaged; remove it to start a new account");
    return account;
}

bool Account::IsValidName(std::string_view name) {
    constexpr std::string_view ALLOWED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
    return !name.empty() && name.size() <= LONGEST_NAME && name.find_first_not_of(ALLOWED) == name.npos;
}

bool Account::IsWellFormed() const {
    // The token must be 64 lowercase hex digits, just as ToHex writes them.
    return IsValidName(name) && token.size() == 2 * sizeof(Secret) &&
           token.find_first_not_of("0123456789abcdef") == token.npos;
}

std::string Account::TokenHash() const {
    // The token is 256 random bits, so a quick hash is as safe as a slow one.
    StartSodium();
    Secret hash;
    // The hash is taken over the hex text, not the 32 bytes behind it; changing that would turn
    // away every account already stored.
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return ToHex(hash);
}

bool Account::Matches(std::string_view tokenHash) const {
    const std::string own = TokenHash();
    // The sizes must agree first, because sodium_memcmp reads that many bytes from both. Its time
    // does not tell where they differ.
    return own.size() == tokenHash.size() && sodium_memcmp(own.data(), tokenHash.data(), own.size()) == 0;
}

Account Account::FromCredential(std::string_view credential) {
    const std::size_t colon = credential.find(':');
    // An account with empty fields stands for unreadable text, and IsWellFormed refuses it.
    if (colon == credential.npos) return {};
    return {std::string(credential.substr(0, colon)), std::string(credential.substr(colon + 1))};
}
