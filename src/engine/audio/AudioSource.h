#pragma once

#include <optional>

#include "engine/audio/Voice.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

/// Plays clips from its object's place. It falls silent when it is disabled.
class AudioSource final : public Component {
public:
    enum class Rolloff {
        Logarithmic,  ///< `minDistance` / distance, no fainter beyond `maxDistance`
        Custom,       ///< `rolloffCurve` over distance / `maxDistance`
    };

    void Declare(Fields& fields) override;

    /// Starts `clip` from its beginning, or goes on after `Pause`. Nothing happens without a clip.
    void Play();
    void Pause();
    /// Ends the one-shots too.
    void Stop();
    [[nodiscard]] bool isPlaying() const { return voice && !voice->ended && !voice->paused; }
    /// Sounds once, over whatever else is playing.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);

    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnEnable = false;
    int priority = 128;         ///< when channels run short, lower numbers are heard
    float spatialBlend = 0.0f;  ///< 0 sounds from everywhere, 1 from the object
    float dopplerLevel = 1.0f;
    float minDistance = 4.0f;  ///< metres
    float maxDistance = 100.0f;
    Rolloff rolloff = Rolloff::Logarithmic;
    Curve rolloffCurve{{{0.0f, 1.0f, -3.0f, -3.0f}, {1.0f, 0.0f}}};

private:
    friend class Audio;

    struct OneShot {
        std::shared_ptr<Voice> voice;
        float volumeScale;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Brings the voices up to date with the fields and with how the listener stands.
    void Refresh(const Transform* listener, float deltaTime);
    [[nodiscard]] float Attenuation(float distance) const;
    [[nodiscard]] float DopplerShift(float distance, float deltaTime);

    std::shared_ptr<Voice> voice;
    std::vector<OneShot> oneShots;
    std::optional<float> lastDistance;
    float recedingSpeed = 0.0f;  ///< metres a second, smoothed
};
