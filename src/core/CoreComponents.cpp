/*
 * Puts GameManager, the core's one component, in the component registry.
 */
#include "core/CoreComponents.h"

#include "core/GameManager.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterCoreComponents() {
    ComponentRegistry::Add<GameManager>();
}
