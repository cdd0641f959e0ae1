/*
 * Maps a list of voices onto a fixed set of OpenAL sources. On each Play, channels whose voice has
 * left the list are released, the others are retuned, and new voices take the free channels. Short
 * clips are decoded whole into buffers shared by clip, while long ones get a SoundStream that is
 * fed on each call. A loopback device makes no sound by itself: Play ends by rendering the frame's
 * samples into the recording.
 */
#include "engine/audio/SoundOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

namespace {

constexpr float LOWEST_PITCH = 0.05f;
constexpr float HIGHEST_PITCH = 8.0f;
constexpr float LONGEST_HELD_WHOLE = 8.0f;  // seconds

bool IsStreamed(const Voice& voice) {
    return voice.clip->length > LONGEST_HELD_WHOLE;
}

void Tune(ALuint source, const Voice& voice) {
    alSourcef(source, AL_GAIN, Math::Clamp01(voice.gain));
    alSourcef(source, AL_PITCH, Math::Clamp(voice.pitch, LOWEST_PITCH, HIGHEST_PITCH));
    // A streamed voice loops by rewinding its reader. Looping the source would repeat the queued
    // pieces instead, and they would not come free for refilling.
    alSourcei(source, AL_LOOPING, voice.loop && !IsStreamed(voice) ? AL_TRUE : AL_FALSE);
    // The device's space is right-handed.
    alSource3f(source, AL_POSITION, voice.direction.x, voice.direction.y, -voice.direction.z);
}

/// Without a sound card the drivers print a screenful of complaints, where the game has one line to say.
ALCdevice* OpenLoudspeakerQuietly() {
    // Descriptor 2 itself is swapped, which also silences libraries that bypass the C++ streams.
    // The copy kept here is what brings it back.
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const bool muted = errors >= 0 && nowhere >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (muted) dup2(errors, STDERR_FILENO);
    for (const int descriptor : {errors, nowhere}) {
        if (descriptor >= 0) close(descriptor);
    }
    return device;
}

}  // namespace

std::unique_ptr<SoundOutput> SoundOutput::Open(bool loopback) {
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenLoudspeakerQuietly();
    if (!device) return nullptr;

    // A loudspeaker gets a limiter for the odd pile-up; a recording shows the mix as it is. Nothing is sent to an
    // effect, and each of the device's voices is smaller without the room for it.
    const std::vector<ALCint> attributes =
        loopback ? std::vector<ALCint>{ALC_FORMAT_CHANNELS_SOFT,
                                       ALC_STEREO_SOFT,
                                       ALC_FORMAT_TYPE_SOFT,
                                       ALC_FLOAT_SOFT,
                                       ALC_FREQUENCY,
                                       Audio::SAMPLE_RATE,
                                       ALC_MAX_AUXILIARY_SENDS,
                                       0,
                                       0}
                 : std::vector<ALCint>{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
    ALCcontext* context = alcCreateContext(device, attributes.data());
    // No SoundOutput exists yet to own the device, so it has to be closed here.
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<SoundOutput>(device, context, loopback);
}

SoundOutput::SoundOutput(ALCdevice* device, ALCcontext* context, bool loopback)
    : device(device), context(context), loopback(loopback) {
    alcMakeContextCurrent(context);
    // Distance is already part of a voice's gain, so the device must not weaken it again by
    // position.
    alDistanceModel(AL_NONE);
    for (Channel& channel : channels) alGenSources(1, &channel.source);
}

SoundOutput::~SoundOutput() {
    // Streams and sources go first, as a buffer can't be deleted while a source uses it. All of
    // this needs the context, which is therefore destroyed afterwards.
    for (Channel& channel : channels) {
        Release(channel);
        alDeleteSources(1, &channel.source);
    }
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void SoundOutput::Play(std::span<const std::shared_ptr<Voice>> voices, float masterGain, float realSeconds) {
    if (std::exchange(suspended, false)) alcDeviceResumeSOFT(device);
    // The list is cut from the end, so the caller must put the most important voices first.
    voices = voices.first(std::min(voices.size(), channels.size()));

    alListenerf(AL_GAIN, Math::Clamp01(masterGain));
    // Releasing comes before assigning: with no more voices than channels, each new voice is then
    // sure to find a free one.
    for (Channel& channel : channels) {
        if (!channel.voice) continue;
        if (std::ranges::find(voices, channel.voice) == voices.end()) {
            Release(channel);
        } else {
            Tune(channel.source, *channel.voice);
            if (channel.stream) channel.stream->Feed();
        }
    }
    for (const auto& voice : voices) {
        if (std::ranges::find(channels, voice, &Channel::voice) == channels.end()) Assign(voice);
    }
    // A channel's voice keeps its clip alive, so an expired clip has no source still playing its
    // buffer.
    std::erase_if(buffers, [](const auto& entry) {
        if (entry.first.expired()) alDeleteBuffers(1, &entry.second);
        return entry.first.expired();
    });
    if (loopback) Record(realSeconds);
}

void SoundOutput::Suspend() {
    // A loopback device advances only when samples are rendered from it, so there is nothing to
    // pause.
    if (loopback) return;
    alcDevicePauseSOFT(device);
    suspended = true;
}

void SoundOutput::Release(Channel& channel) {
    alSourceStop(channel.source);
    // Detaching the buffers must come before the stream is reset, because its destructor deletes
    // them. The stream also refers to the voice, so the voice goes last.
    alSourcei(channel.source, AL_BUFFER, 0);
    channel.stream.reset();
    channel.voice.reset();
}

void SoundOutput::Assign(const std::shared_ptr<Voice>& voice) {
    // Relies on a free channel; the result of the search is used without a check.
    Channel& channel = *std::ranges::find(channels, nullptr, [](const Channel& any) { return any.voice.get(); });
    channel.voice = voice;
    Tune(channel.source, *voice);
    // Feed queues the first pieces and starts the source itself.
    if (IsStreamed(*voice)) return channel.stream.emplace(channel.source, *voice).Feed();
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(BufferOf(voice->clip)));
    // A voice that lost its channel and won it back picks up at its current time, not at the
    // beginning.
    alSourcef(channel.source, AL_SEC_OFFSET, voice->time);
    alSourcePlay(channel.source);
}

// The first use of a clip decodes all of it on the spot; later voices share the buffer for as long
// as the clip lives. Keys are compared by ownership, so they keep their order in the map even
// after a clip has expired.
ALuint SoundOutput::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    if (const auto entry = buffers.find(clip); entry != buffers.end()) return entry->second;
    ALuint& buffer = buffers[clip];
    alGenBuffers(1, &buffer);
    FillBuffer(buffer, *clip, ClipReader(*clip).ReadAll());
    return buffer;
}

void SoundOutput::Record(float realSeconds) {
    unrecordedFrames += static_cast<double>(realSeconds) * Audio::SAMPLE_RATE;
    // Only whole frames can be rendered, and the remainder is carried over so that the recording
    // keeps pace with real time. If 800.4 frames are due and 800 are rendered, 0.4 is added to the
    // next call.
    const int frames = Math::ToInt(unrecordedFrames);
    unrecordedFrames -= frames;
    const std::size_t start = recording.size();
    // Two floats a frame, left and right, as the loopback context was asked for stereo.
    recording.resize(start + 2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(device, recording.data() + start, frames);
}
