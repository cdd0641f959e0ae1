#pragma once

#include <string>

/// Whether traffic to that host name or address stays on this machine. Only there may tokens travel unencrypted.
[[nodiscard]] bool IsLoopback(const std::string& host);
