#pragma once

#include <nlohmann/json_fwd.hpp>

/// Prints a result: one JSON object on a line of standard output.
void Report(const nlohmann::ordered_json& result);

/// What a player could tell about the game at this moment.
[[nodiscard]] nlohmann::ordered_json GameState();

/// To three decimals, which is all that a report needs.
[[nodiscard]] double Rounded(double value);

/// The most memory that this process has held, in megabytes.
[[nodiscard]] double PeakRssMb();
