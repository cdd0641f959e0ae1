#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/SoundStream.h"
#include "engine/audio/Voice.h"

/// The sound device, with its few channels.
class SoundOutput {
public:
    /// Null when there is no device. A loopback output mixes into `recording` instead of a loudspeaker.
    static std::unique_ptr<SoundOutput> Open(bool loopback);

    SoundOutput(ALCdevice* device, ALCcontext* context, bool loopback);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    /// Makes the channels play the first of `voices`, and nothing else, for a frame of that length.
    void Play(std::span<const std::shared_ptr<Voice>> voices, float masterGain, float realSeconds);
    void Suspend();

    std::vector<float> recording;

private:
    /// Voices heard at once. Beyond them, the least important go unheard.
    static constexpr std::size_t CHANNEL_COUNT = 40;

    struct Channel {
        ALuint source = 0;
        std::shared_ptr<Voice> voice;
        std::optional<SoundStream> stream;  ///< for a long clip
    };

    using ClipKey = std::weak_ptr<const AudioClip>;

    static void Release(Channel& channel);
    void Assign(const std::shared_ptr<Voice>& voice);
    [[nodiscard]] ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip);
    void Record(float realSeconds);

    ALCdevice* device;
    ALCcontext* context;
    bool loopback;
    bool suspended = false;
    double unrecordedFrames = 0.0;
    std::array<Channel, CHANNEL_COUNT> channels;
    std::map<ClipKey, ALuint, std::owner_less<>> buffers;
};
