#include "engine/audio/AudioClip.h"

#include <future>
#include <sndfile.hh>

struct AudioClip::Decoding {
    std::shared_future<Samples> samples;
};

namespace {

constexpr float LONGEST_DECODED_IN_A_FRAME = 4.0f;  // seconds

AudioClip::Samples Decode(const std::string& location) {
    SndfileHandle file(location);
    file.command(SFC_SET_CLIPPING, nullptr, SF_TRUE);
    AudioClip::Samples samples(static_cast<std::size_t>(file.frames() * file.channels()));
    file.readf(samples.data(), file.frames());
    return samples;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const AssetFile& file) {
    const SndfileHandle header(file.location);
    if (header.error() != 0) file.Fail(header.strError());
    if (header.frames() <= 0 || header.channels() > 2) file.Fail("must hold some sound, in mono or stereo");

    auto clip = std::make_shared<AudioClip>();
    clip->name = file.name();
    clip->location = file.location;
    clip->channels = header.channels();
    clip->sampleRate = header.samplerate();
    clip->length = static_cast<float>(header.frames()) / static_cast<float>(header.samplerate());
    return clip;
}

const AudioClip::Samples* AudioClip::Decoded(bool wait) const {
    if (!decoding) {
        const auto policy = length > LONGEST_DECODED_IN_A_FRAME ? std::launch::async : std::launch::deferred;
        decoding = std::make_shared<Decoding>(Decoding{std::async(policy, Decode, location)});
    }
    if (!wait && decoding->samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return nullptr;
    return &decoding->samples.get();
}
