#pragma once

#include <string>

namespace floatExtensions {

/// A time in whole hundredths of a second, halves to even, as races are both judged and shown.
[[nodiscard]] double Hundredths(float seconds);

/// A race time as 1'23"46. Hours are dropped; anything but a positive, finite time reads 0'00"00.
[[nodiscard]] std::string FormatTimeWithDecimals(float seconds);
/// The same time as 1:23.46.
[[nodiscard]] std::string FormatTimeWithDecimalsSemiColonPeriod(float seconds);

}  // namespace floatExtensions
