/*
 * Starts the service in a task posted to the main thread; without an open log it stays off and
 * OnInitialized is not raised.
 */
#include "services/analytics/FirebaseManager.h"

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "platform/analytics/AnalyticsLog.h"

void PellomarKit::Analytics::FirebaseManager::Init() {
    MainThread::Post([] {
        if (!AnalyticsLog::Current()) return Log::Info("Could not resolve all analytics dependencies: no log is open");
        Log::Info("The analytics service has started");
        // Set before the event is raised, so that listeners can already send to the service.
        firebaseInitialized = true;
        OnInitialized.Raise();
    });
}
