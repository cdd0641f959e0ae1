#pragma once

#include "engine/base/Event.h"

/// Starts the analytics service.
namespace PellomarKit::Analytics::FirebaseManager {

/// Until this is set, events reach only the engine's sink, and user properties nothing.
inline bool firebaseInitialized = false;
inline Event<> OnInitialized;

/// The service is ready a frame later.
void Init();

}  // namespace PellomarKit::Analytics::FirebaseManager

namespace FirebaseManager = PellomarKit::Analytics::FirebaseManager;
