/*
 * Turns a source's fields into settings on the voices it has started. Play and PlayOneShot get
 * voices from Audio, and Refresh later writes gain, pitch, direction and priority into them. A
 * voice is given up by setting its ended flag, since it is shared and not the source's to destroy.
 * Enabling puts a raw pointer to the source into Audio's list, so disabling must take it out
 * again.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/Fields.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

namespace {

constexpr float SPEED_OF_SOUND = 343.0f;
constexpr float FASTEST_TRUE_MOTION = 120.0f;    // anything faster is a camera cut or a kart put back on the road
constexpr float DOPPLER_SMOOTHING_RATE = 12.0f;  // per second

}  // namespace

void AudioSource::Declare(Fields& fields) {
    fields.Add("clip", clip);
    fields.Add("volume", volume);
    fields.Add("pitch", pitch);
    fields.Add("loop", loop);
    fields.Add("playOnEnable", playOnEnable);
    fields.Add("priority", priority);
    fields.Add("spatialBlend", spatialBlend);
    fields.Add("dopplerLevel", dopplerLevel);
    fields.Add("minDistance", minDistance);
    fields.Add("maxDistance", maxDistance);
    fields.Add("rolloff", rolloff);
    fields.Add("rolloffCurve", rolloffCurve);
}

void AudioSource::Play() {
    // A paused voice goes on as it is, even if the clip field has changed since.
    if (voice && voice->paused) {
        voice->paused = false;
        return;
    }
    if (voice) voice->ended = true;
    voice = clip && isActiveAndEnabled() ? Audio::Current().Start({.clip = clip, .loop = loop}) : nullptr;
}

void AudioSource::Pause() {
    if (isPlaying()) voice->paused = true;
}

void AudioSource::Stop() {
    if (voice) std::exchange(voice, nullptr)->ended = true;
    for (const OneShot& oneShot : std::exchange(oneShots, {})) oneShot.voice->ended = true;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    // Finished one-shots are swept out here, so the list doesn't grow with each new sound.
    std::erase_if(oneShots, [](const OneShot& old) { return old.voice->ended; });
    oneShots.push_back({Audio::Current().Start({.clip = std::move(oneShot)}), volumeScale});
}

void AudioSource::OnEnable() {
    Audio::Current().sources.push_back(this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
    lastDistance.reset();
    std::erase(Audio::Current().sources, this);
}

void AudioSource::Refresh(const Transform* listener, float deltaTime) {
    float gain = volume;
    float shiftedPitch = pitch;
    Vector3 direction;
    if (listener && spatialBlend > 0.0f) {
        // Turned into the listener's axes, so the direction follows the listener's heading while
        // the length remains the true distance.
        const Vector3 offset = listener->InverseTransformDirection(transform().position() - listener->position());
        gain *= Math::Lerp(1.0f, Attenuation(offset.Magnitude()), spatialBlend);
        shiftedPitch *= DopplerShift(offset.Magnitude(), deltaTime);
        direction = offset.Normalized();
    }

    const auto apply = [&](Voice& sounding, float volumeScale) {
        sounding.gain = gain * volumeScale;
        sounding.pitch = shiftedPitch;
        sounding.direction = direction;
        sounding.priority = priority;
    };
    if (voice) {
        apply(*voice, 1.0f);
        voice->loop = loop;
    }
    for (const OneShot& oneShot : oneShots) apply(*oneShot.voice, oneShot.volumeScale);
}

float AudioSource::Attenuation(float distance) const {
    if (rolloff == Rolloff::Custom) return Math::Clamp01(rolloffCurve.Evaluate(distance / maxDistance));
    // With the default 4 and 100 metres, a distance of 8 gives 0.5, anything under 4 gives 1, and
    // anything past 100 stays at 0.04.
    return minDistance / Math::Clamp(distance, minDistance, maxDistance);
}

float AudioSource::DopplerShift(float distance, float deltaTime) {
    if (lastDistance && deltaTime > 0.0f) {
        const float speed = (distance - *lastDistance) / deltaTime;
        // A jump leaves the smoothed speed alone, but its distance is still stored below, so the
        // next frame measures from the new place.
        if (std::abs(speed) < FASTEST_TRUE_MOTION) {
            recedingSpeed = Math::Lerp(recedingSpeed, speed, DOPPLER_SMOOTHING_RATE * deltaTime);
        }
    }
    lastDistance = distance;
    // Receding at 34.3 m/s with a level of 1 gives 343 / 377.3, about 0.91 of the pitch;
    // approaching makes the speed negative and raises it.
    return SPEED_OF_SOUND / (SPEED_OF_SOUND + recedingSpeed * dopplerLevel);
}
