#pragma once

#include <functional>

/// Runs `work` in a copy of this process and waits for it; true if it returned without throwing.
/// The game keeps state for a whole run, so this is how a command starts it more than once. Call it before any game
/// has been started in this process.
bool RunInChildProcess(const std::function<void()>& work);
