#include "engine/EngineComponents.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/WidgetComponents.h"

void RegisterEngineComponents() {
    ComponentRegistry::Add<AudioListener, AudioSource>();
    ComponentRegistry::Add<BoxCollider, CylinderCollider, RigidBody>();
    RegisterWidgetComponents();
}
