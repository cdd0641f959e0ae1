#pragma once

#include <string>

#include "engine/base/Event.h"

/// What passes between the game and whoever runs it.
namespace Lifecycle {

/// True on going to the background, where no frames run; false on return.
inline Event<bool> OnBackground;
/// Once, on every orderly exit, while all objects still exist.
inline Event<> OnQuit;

/// Whoever runs the game in a window hands these to the system's browser or mail program. An empty address is never
/// raised.
inline Event<const std::string&> OnOpenUrl;

inline int targetFrameRate = 60;  ///< an upper limit; with `verticalSync` the display's rate is another
inline bool verticalSync = true;
inline bool quitRequested = false;
inline bool failed = false;  ///< makes the program's exit status say so

inline void OpenUrl(const std::string& url) {
    if (!url.empty()) OnOpenUrl.Raise(url);
}

/// Ends the program after this frame.
inline void Quit() {
    quitRequested = true;
}

}  // namespace Lifecycle
