#pragma once

#include <array>

#include "engine/scene/Component.h"

class AudioSource;

/// A kart's voice: a ladder of looped recordings, cross-faded by engine speed and throttle and stretched to the right
/// pitch, with a skid loop and a rev-limiter pop. Its sources are made when it starts, from the fields as they then
/// are.
class EngineSoundSystem : public Component {
public:
    /// One rung of the ladder.
    struct EngineSoundSample {
        float recordedRPM = 1000.0f;
        std::string soundOn, soundOff;  ///< on and off the throttle; either may be empty
        bool isIdle = false;
        bool allowStretch = true;
        std::array<Handle<AudioSource>, 2> audioSources;  ///< on, off
        float rpmPrev = 0.0f, rpmNext = 0.0f;             ///< where it has faded to nothing

        void Declare(Fields& fields);
        void CreateAudioSources(Transform& parent, std::string_view folder, float maxDistance, int priority,
                                float doppler);
        /// Null at either end of the ladder.
        void CalculateNextPrevRPM(const EngineSoundSample* prev, const EngineSoundSample* next);
        /// `blend` is 1 at full throttle, 0.5 coasting and 0 on the brake.
        void UpdateSoundPropertiesForRPM(float rpm, float blend, float engineVolume) const;
    };

    void Declare(Fields& fields) override;

    std::string soundFolder = "EngineSound";
    // Empty for none.
    std::string soundNameEngineDamaged = "EngineDamaged";
    std::string soundNameRevLimiterPop;
    std::string soundNameSkid;

    float m_fOffOnBlend = 0.0f;  ///< -1 braking to 1 at full throttle; writing it skips the smoothing
    float engineVolume = 0.5f;
    float maxRPM = 8000.0f;
    float idleSpeed = 800.0f;       ///< RPM
    float soundRange3D = 50.0f;     ///< metres
    float revLimiterRefire = 0.1f;  ///< seconds between pops, at least
    float doppler = 0.0f;
    int priority = 50;
    std::vector<EngineSoundSample> engineSoundSamples;  ///< by rising `recordedRPM`

    // Each of these two setters moves its value half-way.
    [[nodiscard]] float RPM() const { return fSimulatedRPM; }
    void SetRPM(float rpm);
    [[nodiscard]] float OnOffBlend() const { return m_fOffOnBlend; }
    void SetOnOffBlend(float throttle);

    [[nodiscard]] float Damage() const { return damage; }
    void SetDamage(float percent) { damage = Math::Clamp(percent, 0.0f, 100.0f); }
    [[nodiscard]] float Skid() const { return normalisedSkid; }
    void SetSkid(float intensity) { normalisedSkid = Math::Clamp01(intensity); }

    [[nodiscard]] std::vector<Handle<AudioSource>> AllAudioSources() const;
    void Play();
    void Pause();
    void Stop();
    void PlayRevLimiterPop();

    /// Keeps the highest recording and nothing else. It must be called before the component starts.
    void SwitchToLowQualitySim();

    /// A child of `parent` that loops the clip in 3D, at no volume. A missing clip leaves it silent.
    static Handle<AudioSource> CreateAudioSource(const std::string& soundName, Transform& parent,
                                                 std::string_view folder, float maxDistance, int priority,
                                                 float doppler = 0.0f);

private:
    void Start() override;
    void Update() override;

    /// Empty for an empty name.
    Handle<AudioSource> CreateExtraSource(const std::string& soundName);

    float fSimulatedRPM = 0.0f;
    float damage = 0.0f;
    float normalisedSkid = 0.0f;
    float revLimiterTimeout = 0.0f;
    Handle<AudioSource> audioSourceRevLimiterPop, audioSourceSkid;
};
