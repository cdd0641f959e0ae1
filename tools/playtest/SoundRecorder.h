#pragma once

#include <string>
#include <vector>

#include "engine/base/Handle.h"

class RaceManager;

/// Keeps all that the loopback device mixes, to be listened to or measured afterwards: FILE, a WAV of 32-bit floats,
/// and beside it FILE.csv, a line a frame of what the player's kart was doing while the sound was made.
class SoundRecorder {
public:
    explicit SoundRecorder(std::string file);
    /// Writes both files.
    ~SoundRecorder();
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    /// After every frame.
    void Listen();

private:
    void Note();

    std::string file;
    std::vector<float> samples;  ///< left and right in turn
    std::string frames;          ///< the lines of the CSV
    Handle<RaceManager> race;
    int framesUnsearched = 0;
};
