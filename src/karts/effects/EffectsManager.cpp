/*
 * Keeps one globally reachable spark emitter, which registers itself on creation and clears its
 * particles whenever a race has been set up.
 */
#include "karts/effects/EffectsManager.h"

#include "core/QualityManager.h"
#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "race/RaceManager.h"

namespace {

Handle<EffectsManager> instance;

}  // namespace

const Handle<EffectsManager>& EffectsManager::Instance() {
    return instance;
}

void EffectsManager::Declare(Fields& fields) {
    fields.Require("impactSparks", impactSparks);
}

void EffectsManager::EmitImpactSparks(int amount, Vector3 position, Vector3 velocity, float size, float lifetime) {
    // Quality is asked at each call, so a changed setting takes effect with the next impact.
    if (!QualityManager::IsParticleEffectsEnabled() || !impactSparks) return;
    impactSparks->Emit(amount,
                       {.position = position, .velocity = velocity, .startSize = size, .startLifetime = lifetime});
}

void EffectsManager::Reset() {
    if (impactSparks) impactSparks->Clear();
}

void EffectsManager::OnCreate() {
    instance = this;
    gameObject().KeepAcrossScenes();
}

void EffectsManager::OnEnable() {
    // The callback holds a bare `this`, so the subscription has to end in OnDisable, which finds
    // it by the same key.
    RaceManager::OnRaceSetupCompleted.Subscribe(this, [this] { Reset(); });
}

void EffectsManager::OnDisable() {
    RaceManager::OnRaceSetupCompleted.Unsubscribe(this);
}
