#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "karts/KartsFwd.h"
#include "karts/dynamics/IVehicleAnimatable.h"
#include "karts/dynamics/VehicleProperties.h"
#include "race/cameras/ICameraTarget.h"
#include "track/TrackFwd.h"
#include "track/contact/ITrackCollidable.h"

class AudioClip;
class AudioSource;
struct Plane;

/// A kart as the rest of the game sees it, whichever model moves it: its speed, its reactions to contact, and the
/// hooks that powerups call. It finds its siblings in `Start`, so it can still be tuned after it has been built.
class VehicleBase : public Component, public IVehicleAnimatable, public ICameraTarget, public ITrackCollidable {
public:
    void Declare(Fields& fields) override;

    [[nodiscard]] const Handle<VehicleRaceLogic>& RaceLogic() const { return raceLogic; }
    [[nodiscard]] const Handle<VehicleAnimator>& Animator() const { return animator; }
    [[nodiscard]] Transform& GetTransform() const final { return transform(); }

    /// m/s, as of the last physics step; never negative.
    [[nodiscard]] float Speed() const { return speed; }
    [[nodiscard]] virtual float RPM() const = 0;

    virtual void OnRaceBegin(float /*startingBoost*/) {}
    void OnRaceCompleted(int numStars);
    /// Fires the carried powerup, with a flourish.
    void OnActionButton();
    /// Sets the kart down at rest.
    virtual void ReDrop(Vector3 pos, Vector3 forward);

    void OnCollideWithPhysicsTrackItem(TrackItem& item) override;

    // Powerups call these on every frame of their effect.
    virtual void ApplyBoost(float /*boostPower*/) {}
    virtual void ApplyDriveOnRails() {}
    virtual void ApplyMechanicalFailure();
    virtual void ApplySpinOut(float effectTime, float timeRemaining, float steeringMultiplier, int numSpins);
    void ResetAllEffects();

    /// Plays at most one clip a second, unless the filter is ignored. `clip` may be null.
    void PlaySoundClip(const std::shared_ptr<const AudioClip>& clip, float intensity, bool ignoreRefireFilter);

    /// Radians, positive to the right.
    [[nodiscard]] virtual float GetSteeringAngle() const;
    [[nodiscard]] float GetSteeringAngleLeft() const final;
    [[nodiscard]] float GetSteeringAngleRight() const final;
    [[nodiscard]] float GetNormalisedSteeringAngle() const final;
    [[nodiscard]] float GetNormalisedThrottlePosition() const final;
    [[nodiscard]] float GetWheelRotationSpeed() const final;

    VehicleProperties properties;
    float ackermann = 0.245f;  ///< how much more the inner front wheel steers, and the outer less, as a share
    std::vector<std::shared_ptr<const AudioClip>> vehicleImpactSounds;

    bool EnableDrafting = false;  ///< behind the wakes that exist when the kart starts
    float airResistanceMultiplierCatchup = 1.0f;
    float airResistanceMultiplierDrafting = 1.0f;

    // Under each rear wheel, for the kart's dust and smoke.
    std::shared_ptr<const TrackMaterial> lastMaterialLeft;
    std::shared_ptr<const TrackMaterial> lastMaterialRight;
    float lastSkidIntensityLeft = 0.0f;
    float lastSkidIntensityRight = 0.0f;

protected:
    /// Karts whose centres are closer than this touch, in metres.
    static constexpr float CONTACT_DISTANCE = 1.4f;
    /// The volume of an impact for each metre of overlap.
    static constexpr float IMPACT_LOUDNESS = 7.0f;

    // A model does its own work first, and then calls these.
    void Start() override;
    void Update() override;

    /// `separation` leads from the other kart to this one, and is shorter than `CONTACT_DISTANCE`.
    virtual void OnCollideWithVehicle(const Transform& other, Vector3 separation);

    [[nodiscard]] VehicleInput& controls() const;
    /// Asks the track for the ground under the kart, and notes what it is made of.
    const Plane& SenseGround();
    /// Along the kart's down axis; negative below the ground.
    [[nodiscard]] float HeightAbove(const Plane& ground) const;

    void PlayRandomVehicleImpactSound(float intensity);
    void PlayRandomImpactSoundForMaterial(float intensity, const TrackMaterial* material);
    /// Rocks the kart and its driver. `impactDir` leads towards where the kart is thrown; a short one is a landing.
    void PlayBumpEvent(Vector3 impactDir, float magnitude);
    void EmitImpactSparks(Vector3 impactDir, float magnitude);
    /// Level with the kart.
    [[nodiscard]] Vector3 DirectionTo(const Transform& other) const;

    Handle<TrackCollider> trackCollider;
    float speed = 0.0f;
    float mechFailureSteeringAngle = 0.0f;
    float spinoutSteeringMultiplier = 10.0f;  ///< scales the steering's limit; below 1 during a spin-out

private:
    void TouchNearbyKarts();
    void SenseDraft();

    Handle<VehicleController> vehicleController;
    Handle<VehicleRaceLogic> raceLogic;
    Handle<VehicleAnimator> animator;
    Handle<AudioSource> audio;
    std::vector<Handle<DraftingEffect>> draftTargets;
    float soundRefireTimer = 0.0f;  ///< seconds until another clip may play
    float slowdownTime = 0.0f;      ///< of half throttle, after touching a kart
};
