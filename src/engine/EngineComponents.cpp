#include "engine/EngineComponents.h"

#include "engine/scene/ComponentRegistry.h"

void RegisterEngineComponents() {}
