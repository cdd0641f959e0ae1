/*
 * Owns the running voices and moves them through each frame. Update first applies the fades of
 * AudioController, then refreshes the enabled sources, plays what can be heard, advances the
 * clocks and drops the voices that ended. Voices are shared with whoever started them, so a change
 * to gain, paused or ended from outside takes effect at the next Update.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioController.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundOutput.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace {

constexpr float FAINTEST_GAIN = 0.001f;

Audio* current = nullptr;

}  // namespace

Audio::Audio(Engine::Sound sound) {
    current = this;
    // These settings are static and outlive an Audio, so a new one has to put them back.
    AudioListener::volume = 1.0f;
    AudioListener::paused = false;
    AudioController::Loop::Reset();
    if (sound == Engine::Sound::Silent) return;
    output = SoundOutput::Open(sound == Engine::Sound::Loopback);
    if (!output) Log::Info("There is no sound device, so the game is silent");
}

Audio::~Audio() {
    AudioController::Loop::Reset();
    current = nullptr;
}

Audio& Audio::Current() {
    // Valid only while an Audio exists.
    return *current;
}

std::shared_ptr<Voice> Audio::Start(Voice voice) {
    return voices.emplace_back(std::make_shared<Voice>(std::move(voice)));
}

void Audio::Update(float realSeconds) {
    AudioController::Loop::Update(realSeconds);
    // Without a device too, so that a pitch or a loop set after a sound starts still decides when it ends.
    RefreshSources();
    if (output) Sound(realSeconds);
    // A paused listener stops the clocks, but not the fades above.
    if (!AudioListener::paused) Advance(realSeconds);
    std::erase_if(voices, [](const auto& voice) { return voice->ended; });
}

void Audio::Suspend() {
    if (output) output->Suspend();
}

std::vector<float> Audio::TakeRecording() {
    return output ? std::exchange(output->recording, {}) : std::vector<float>();
}

void Audio::RefreshSources() {
    const Handle<AudioListener> listener = AudioListener::Active();
    for (AudioSource* source : sources) source->Refresh(listener ? &listener->transform() : nullptr, Time::deltaTime());
}

void Audio::Sound(float realSeconds) {
    std::vector<std::shared_ptr<Voice>> audible;
    for (const auto& voice : voices) {
        const bool isHeld = AudioListener::paused || voice->paused;
        if (!isHeld && !voice->ended && voice->gain > FAINTEST_GAIN) audible.push_back(voice);
    }
    // Lower priority numbers come first, then louder voices; ties keep the order in which they
    // started.
    std::ranges::stable_sort(audible, {}, [](const auto& voice) { return std::pair(voice->priority, -voice->gain); });
    output->Play(audible, AudioListener::volume, realSeconds);
}

void Audio::Advance(float realSeconds) {
    for (const auto& voice : voices) {
        if (voice->paused) continue;
        // The absolute value makes a negative pitch use up the clip just as fast as a positive
        // one.
        voice->time += realSeconds * std::abs(voice->pitch);
        if (voice->time < voice->clip->length) continue;
        if (voice->loop) {
            // Keeps the overshoot: a 2 second clip at 2.3 goes on from 0.3.
            voice->time = std::fmod(voice->time, voice->clip->length);
        } else {
            voice->ended = true;
        }
    }
}
