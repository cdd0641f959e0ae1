#include "app/ComponentOrder.h"

#include "core/CoreComponents.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterGameComponents() {
    RegisterCoreComponents();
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
