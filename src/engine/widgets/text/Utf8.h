#pragma once

#include <string>
#include <string_view>

/// Each malformed sequence becomes U+FFFD.
[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);
