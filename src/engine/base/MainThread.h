#pragma once

#include <functional>

/// The one way back from other threads into the game.
namespace MainThread {

/// Runs `work` at the start of the next frame. Safe from any thread.
void Post(std::function<void()> work);

/// Runs what has been posted so far, in order. False if there was nothing.
bool Drain();

/// Forgets what has been posted, when the game that it was meant for is gone.
void Discard();

}  // namespace MainThread
