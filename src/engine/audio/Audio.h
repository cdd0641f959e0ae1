#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/Voice.h"

class AudioSource;
class SoundOutput;

/// Keeps every voice's time, with or without a device, and hands the most important audible ones to the output.
class Audio {
public:
    static constexpr int SAMPLE_RATE = 44100;

    explicit Audio(Engine::Sound sound);
    ~Audio();

    [[nodiscard]] static Audio& Current();

    std::shared_ptr<Voice> Start(Voice voice);
    void Update(float realSeconds);
    /// Silences the output until the next `Update`, for when frames stop.
    void Suspend();

    /// With `Engine::Sound::Loopback`: what has been mixed since the last call, left and right in turn.
    [[nodiscard]] std::vector<float> TakeRecording();

private:
    friend class AudioSource;

    void RefreshSources();
    void Sound(float realSeconds);
    void Advance(float realSeconds);

    std::vector<AudioSource*> sources;  ///< the enabled ones, which come and go by themselves
    std::vector<std::shared_ptr<Voice>> voices;
    std::unique_ptr<SoundOutput> output;  ///< null when silent
};
