#include "core/util/floatExtensions.h"

#include <fmt/core.h>

#include <cmath>

namespace floatExtensions {
namespace {

constexpr int HUNDREDTHS_PER_SECOND = 100;
constexpr int HUNDREDTHS_PER_MINUTE = 60 * HUNDREDTHS_PER_SECOND;
constexpr int HUNDREDTHS_PER_HOUR = 60 * HUNDREDTHS_PER_MINUTE;

std::string FormatTime(float seconds, char afterMinutes, char afterSeconds) {
    // Rounding once, before the time is taken apart, lets 59.999 carry all the way to 1'00"00.
    const double rounded = Hundredths(seconds);
    const bool isTime = rounded > 0.0 && std::isfinite(rounded);
    const int hundredths = isTime ? static_cast<int>(std::fmod(rounded, HUNDREDTHS_PER_HOUR)) : 0;
    return fmt::format("{}{}{:02}{}{:02}", hundredths / HUNDREDTHS_PER_MINUTE, afterMinutes,
                       hundredths % HUNDREDTHS_PER_MINUTE / HUNDREDTHS_PER_SECOND, afterSeconds,
                       hundredths % HUNDREDTHS_PER_SECOND);
}

}  // namespace

// In double precision: in single, 84.505 would read 1'24"51 and still earn the star for 1'24"50.
double Hundredths(float seconds) {
    return std::nearbyint(static_cast<double>(seconds) * HUNDREDTHS_PER_SECOND);
}

std::string FormatTimeWithDecimals(float seconds) {
    return FormatTime(seconds, '\'', '"');
}

std::string FormatTimeWithDecimalsSemiColonPeriod(float seconds) {
    return FormatTime(seconds, ':', '.');
}

}  // namespace floatExtensions
