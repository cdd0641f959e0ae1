#include "race/powerups/PowerupEffect.h"

#include "karts/dynamics/VehicleBase.h"
#include "race/RaceManager.h"
#include "race/powerups/PowerupBase.h"

Handle<PowerupEffect> PowerupEffect::CreateAttachedEffect(VehicleBase& vehicle, PowerupBase& powerup,
                                                          float effectTime) {
    const auto effect = GameObject::Create("Effect_" + std::string(powerup.PowerupType()), &vehicle.transform())
                            ->AddComponent<PowerupEffect>();
    effect->attachedVehicle = &vehicle;
    effect->powerup = &powerup;
    effect->effectTime = effectTime;
    return effect;
}

void PowerupEffect::Start() {
    powerup->OnEffectBegin(*this);
}

void PowerupEffect::Update() {
    // Pushes add up until the next physics step, and a pause has none: the kart would leave it with all of them.
    if (RaceManager::DeltaTime() == 0.0f) return;

    powerup->OnEffectUpdate(*this);
    currentTime += RaceManager::DeltaTime();
    if (currentTime <= effectTime) return;
    powerup->OnEffectEnd(*this);
    gameObject().Destroy();
}
