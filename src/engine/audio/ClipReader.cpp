/*
 * Wraps a libsndfile handle that remembers its position, so successive reads continue where the
 * last one stopped.
 */
#include "engine/audio/ClipReader.h"

#include <sndfile.hh>

#include "engine/audio/AudioClip.h"

ClipReader::ClipReader(const AudioClip& clip, float fromSecond) : file(std::make_unique<SndfileHandle>(clip.location)) {
    // Loud samples are held at the 16-bit limits when converted, instead of wrapping round into
    // noise.
    file->command(SFC_SET_CLIPPING, nullptr, SF_TRUE);
    if (fromSecond > 0.0f) file->seek(static_cast<sf_count_t>(fromSecond * file->samplerate()), SEEK_SET);
}

ClipReader::~ClipReader() = default;

ClipReader::Samples ClipReader::Read(float seconds) {
    return ReadFrames(static_cast<std::int64_t>(seconds * file->samplerate()));
}

ClipReader::Samples ClipReader::ReadAll() {
    return ReadFrames(file->frames());
}

void ClipReader::Rewind() {
    file->seek(0, SEEK_SET);
}

ClipReader::Samples ClipReader::ReadFrames(std::int64_t frames) {
    Samples samples(static_cast<std::size_t>(frames * file->channels()));
    // The call returns the frames it really read, so a short read trims the vector and the end of
    // the clip gives an empty one.
    samples.resize(static_cast<std::size_t>(file->readf(samples.data(), frames) * file->channels()));
    return samples;
}
