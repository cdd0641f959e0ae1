#pragma once

#include <AL/al.h>

#include <array>

#include "engine/audio/ClipReader.h"

struct Voice;

/// Feeds a long clip to one of the device's sources as it plays, so that music is never in memory as a whole.
class SoundStream {
public:
    /// From where the voice has got to. The source and the voice must outlive it.
    SoundStream(ALuint source, const Voice& voice);
    /// The source must have let go of its buffers.
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    /// Once a frame: tops up the source's queue, and sets it going if it is new or has run dry.
    void Feed();

private:
    static constexpr int PIECES = 24;

    /// False at the end of the clip.
    bool QueuePiece();

    ALuint source;
    const Voice& voice;
    ClipReader reader;
    std::array<ALuint, PIECES> buffers{};
    std::vector<ALuint> spare;
};

void FillBuffer(ALuint buffer, const AudioClip& clip, const ClipReader::Samples& samples);
