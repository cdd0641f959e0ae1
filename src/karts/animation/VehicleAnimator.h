#pragma once

#include <array>
#include <span>

#include "engine/math/RandomStream.h"
#include "engine/scene/Component.h"

class Animation;
class AnimationState;
class IVehicleAnimatable;

/// Moves a kart's model and its driver together: one-shot events, emotes, poses scrubbed by the controls, and the spin
/// of the wheels. Its random choices are its own, so that a show never changes a race.
class VehicleAnimator : public Component {
public:
    struct BumpInfo {
        enum class Direction { Centre, FromLeft, FromRight, FromFront, FromRear, Spinout };
        enum class Force { Regular, Heavy };

        std::array<std::string_view, 2> animNames;  ///< by force
        float playSpeed;
    };

    /// Front left, front right, rear left, rear right; empty where the chassis lacks one. A slot's first child is its
    /// wheel.
    using WheelSlots = std::array<Handle<Transform>, 4>;

    static constexpr std::string_view boostAnimName = "quick acceleration";
    static constexpr std::string_view spinoutAnimName = "spinout";
    static constexpr int EVENT_LAYER = 0, STEERING_LAYER = 1, THROTTLE_LAYER = 2, EMOTE_LAYER = 3;
    /// By direction.
    static const std::array<BumpInfo, 6> bumpInfo;

    VehicleAnimator();

    Handle<Animation> driver;   ///< empty until one is seated
    Handle<Animation> vehicle;  ///< the chassis model's
    Handle<GameObject> engine;
    Handle<IVehicleAnimatable> animatable;
    WheelSlots wheelModels;
    float animationSpeed = 1.25f;
    int filtering = 2;  ///< each frame the controls move one part in so many towards the kart's

    // Smoothed.
    float throttle = 0.0f;
    float steering = 0.0f;
    float steeringLeft = 0.0f;
    float steeringRight = 0.0f;

    float wheelRotation = 0.0f;     ///< degrees, this frame
    std::string currentEventState;  ///< the event clip that is playing; empty for none

    /// On whichever of the two models has the clip.
    void PlayKartAndDriverAnimation(std::string_view animName, int layer, float playSpeed);
    /// Replaces any other event, but does not restart itself.
    void PlayEvent(std::string_view animName, float playSpeed);
    void ActivateEvent(std::string_view eventState, float playSpeed);
    /// Never interrupts an event.
    void PlayBumpEvent(BumpInfo::Direction bumpDirection, BumpInfo::Force bumpForce);
    void PlayBoostEvent() { PlayEvent(boostAnimName, 1.0f); }
    void PlaySpinoutEvent() { PlayEvent(spinoutAnimName, 1.0f); }

    /// The emotes.
    [[nodiscard]] static std::span<const std::string_view> GetAnimNames();
    void PlayEmote(int index);
    void PlayRandomEmote();
    /// It repeats every few seconds from then on.
    void PlayFinishEmote(int numStars);

    /// The yaw of both models against the kart, in degrees.
    void SetRotationOffset(float rotation);
    void SetWheelModels(WheelSlots wheels) { wheelModels = std::move(wheels); }

    /// Scrubs the pose on the side of the value's sign, and switches the other off. Either may be null.
    static void UpdateSteerAnimation(float normalisedSteer, int layer, AnimationState* left, AnimationState* right);
    static void UpdateThrottleAnimation(float normalisedThrottle, int layer, AnimationState* brake,
                                        AnimationState* accel);

private:
    /// One model's pose clips, looked up once.
    struct Poses {
        Handle<Animation> of;
        AnimationState *left = nullptr, *right = nullptr, *brake = nullptr, *accelerate = nullptr;
    };

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void SmoothControls();
    void RepeatEmote();
    void EndFinishedEvent();
    void UpdatePoses(const Handle<Animation>& model, Poses& poses) const;

    Poses driverPoses, vehiclePoses;
    std::string_view repeatEmoteName;
    float timeSinceRepeat = 0.0f;
    RandomStream random;
};
