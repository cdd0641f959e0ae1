#pragma once

#include <string>
#include <string_view>

/// Each malformed sequence becomes U+FFFD.
[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);

/// Whether every sequence in `text` is well formed, by the same rules as `DecodeUtf8`.
[[nodiscard]] bool IsUtf8(std::string_view text);

/// A stranger's text made fit to show: its first `mostCharacters` well-formed characters that print, on one line.
[[nodiscard]] std::string PlainText(std::string_view text, std::size_t mostCharacters);
