#pragma once

#include <exception>
#include <type_traits>

#include "engine/base/Log.h"

/// Runs a call from the engine into the game. An exception is a programming error: it is logged, and costs that call
/// instead of the player's race. `what` is a text, or a function that makes one when it is needed.
template <class What, class Call>
void Guarded(const What& what, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        if constexpr (std::is_invocable_v<What>) {
            Log::Error("{} failed: {}", what(), error.what());
        } else {
            Log::Error("{} failed: {}", what, error.what());
        }
    }
}
