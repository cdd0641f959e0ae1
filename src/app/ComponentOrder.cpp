#include "app/ComponentOrder.h"

#include "engine/scene/ComponentRegistry.h"

void RegisterGameComponents() {
    ComponentRegistry::SetOrder(
        // Before all others:
        {
            "GameManager",
            "RaceManager",
        },
        // After all others:
        {
            "ChaseCam",
        });
}
