/*
 * Describes a sound file from its header, without decoding any samples.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.hh>

std::shared_ptr<AudioClip> AudioClip::Load(const AssetFile& file) {
    const SndfileHandle header(file.location);
    if (header.error() != 0) file.Fail(header.strError());
    if (header.frames() <= 0 || header.channels() > 2) file.Fail("must hold some sound, in mono or stereo");

    auto clip = std::make_shared<AudioClip>();
    clip->name = file.name();
    clip->location = file.location;
    clip->channels = header.channels();
    clip->sampleRate = header.samplerate();
    // 22050 frames at 44100 Hz give 0.5 seconds. Audio::Advance wraps loops by this length, so it
    // must be above zero.
    clip->length = static_cast<float>(header.frames()) / static_cast<float>(header.samplerate());
    return clip;
}
