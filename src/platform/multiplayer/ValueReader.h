/*
 * Checks values from another player against the types that a handler expects, and yields them as a
 * tuple only if the count, the types and the finiteness of the numbers all fit.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/multiplayer/wire/Messages.h"

namespace Wire {

[[nodiscard]] inline bool IsFinite(const Value& value) {
    if (const auto* number = std::get_if<float>(&value)) return std::isfinite(*number);
    if (const auto* number = std::get_if<double>(&value)) return std::isfinite(*number);
    if (const auto* vector = std::get_if<Vector2>(&value)) return std::isfinite(vector->x) && std::isfinite(vector->y);
    return true;
}

/// Another player's values, if they are exactly of those types and every number among them is finite.
template <class... Types>
[[nodiscard]] std::optional<std::tuple<Types...>> Read(const Values& values) {
    // The count must match before the indexing below, which would otherwise run past the end.
    if (values.size() != sizeof...(Types) || !std::ranges::all_of(values, IsFinite)) return std::nullopt;
    return [&]<std::size_t... Index>(std::index_sequence<Index...>)->std::optional<std::tuple<Types...>> {
        // Types must match exactly, with no conversion: a float where a double is expected yields
        // nothing.
        if (!(std::holds_alternative<Types>(values[Index]) && ...)) return std::nullopt;
        return std::tuple<Types...>(std::get<Types>(values[Index])...);
    }
    (std::index_sequence_for<Types...>());
}

}  // namespace Wire
