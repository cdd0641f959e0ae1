/*
 * Hands the engine's component types to `ComponentRegistry` in groups for sound, physics, and
 * animation with drawing, then leaves the widgets to `RegisterWidgetComponents`; a new engine
 * component needs its header included here and its type named in one of these lists.
 */
#include "engine/EngineComponents.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/renderers/GroundShadow.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/WidgetComponents.h"

void RegisterEngineComponents() {
    ComponentRegistry::Add<AudioListener, AudioSource>();
    ComponentRegistry::Add<BoxCollider, CylinderCollider, RigidBody>();
    ComponentRegistry::Add<Animation, Camera, GroundShadow, Light, MeshRenderer, ParticleSystem, ReflectionProbe>();
    RegisterWidgetComponents();
}
