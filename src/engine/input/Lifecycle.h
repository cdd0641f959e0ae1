#pragma once

#include "engine/base/Event.h"

/// What passes between the game and whoever runs it.
namespace Lifecycle {

/// True on going to the background, where no frames run; false on return.
inline Event<bool> OnBackground;
/// Once, on every orderly exit, while all objects still exist.
inline Event<> OnQuit;

inline int targetFrameRate = 60;  ///< an upper limit; with `verticalSync` the display's rate is another
inline bool verticalSync = true;
inline bool quitRequested = false;

/// Ends the program after this frame.
inline void Quit() {
    quitRequested = true;
}

}  // namespace Lifecycle
