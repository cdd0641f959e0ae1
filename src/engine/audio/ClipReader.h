#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class AudioClip;
class SndfileHandle;

/// Decodes a clip's file, a piece at a time.
class ClipReader {
public:
    using Samples = std::vector<std::int16_t>;  ///< interleaved

    explicit ClipReader(const AudioClip& clip, float fromSecond = 0.0f);
    ~ClipReader();

    /// Fewer at the end of the clip, and then none.
    [[nodiscard]] Samples Read(float seconds);
    [[nodiscard]] Samples ReadAll();
    void Rewind();

private:
    [[nodiscard]] Samples ReadFrames(std::int64_t frames);

    std::unique_ptr<SndfileHandle> file;
};
