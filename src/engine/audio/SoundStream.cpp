/*
 * Cycles a fixed set of buffers between a spare list and the source's queue. Feed collects the
 * played ones, refills them from the reader and restarts the source if needed.
 */
#include "engine/audio/SoundStream.h"

#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"

namespace {

/// The whole queue then outlasts the longest frame, which is the first of a race on a new machine.
constexpr float PIECE_SECONDS = 0.125f;
// Spreads the decoding: at most half a second of sound a call, so filling all 24 buffers takes six
// calls.
constexpr int MOST_PIECES_A_FRAME = 4;

ALint Ask(ALuint source, ALenum question) {
    ALint answer = 0;
    alGetSourcei(source, question, &answer);
    return answer;
}

}  // namespace

SoundStream::SoundStream(ALuint source, const Voice& voice)
    : source(source), voice(voice), reader(*voice.clip, voice.time) {
    alGenBuffers(PIECES, buffers.data());
    spare.assign(buffers.begin(), buffers.end());
}

SoundStream::~SoundStream() {
    alDeleteBuffers(PIECES, buffers.data());
}

void SoundStream::Feed() {
    for (ALint played = Ask(source, AL_BUFFERS_PROCESSED); played > 0; --played)
        alSourceUnqueueBuffers(source, 1, &spare.emplace_back());
    int queued = 0;
    while (queued < MOST_PIECES_A_FRAME && !spare.empty() && QueuePiece()) ++queued;
    // A source that ran dry has stopped by itself and must be started again. Without new pieces it
    // is left alone, so a finished clip stays silent.
    if (queued > 0 && Ask(source, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source);
}

bool SoundStream::QueuePiece() {
    ClipReader::Samples samples = reader.Read(PIECE_SECONDS);
    // The end shows as an empty read. If the clip is still empty after rewinding, the check below
    // gives up instead of trying for ever.
    if (samples.empty() && voice.loop) {
        reader.Rewind();
        samples = reader.Read(PIECE_SECONDS);
    }
    if (samples.empty()) return false;
    FillBuffer(spare.back(), *voice.clip, samples);
    alSourceQueueBuffers(source, 1, &spare.back());
    // The buffer leaves the spare list only once it is filled and queued.
    spare.pop_back();
    return true;
}

void FillBuffer(ALuint buffer, const AudioClip& clip, const ClipReader::Samples& samples) {
    alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), clip.sampleRate);
}
