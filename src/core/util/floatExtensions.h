#pragma once

#include <string>

namespace floatExtensions {

/// A race time as 1'23"46. Hours are dropped; anything but a positive, finite time reads 0'00"00.
[[nodiscard]] std::string FormatTimeWithDecimals(float seconds);
/// The same time as 1:23.46.
[[nodiscard]] std::string FormatTimeWithDecimalsSemiColonPeriod(float seconds);

}  // namespace floatExtensions
