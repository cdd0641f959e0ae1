#pragma once

#include <array>
#include <cstdint>

#include "engine/assets/Assets.h"

/// A recorded sound. Loading reads only its header; the samples are decoded when it is first heard.
class AudioClip {
public:
    using Samples = std::vector<std::int16_t>;

    static constexpr std::array<std::string_view, 2> EXTENSIONS{".wav", ".ogg"};
    static std::shared_ptr<AudioClip> Load(const AssetFile& file);

    /// Interleaved; null while a long clip is still being decoded on another thread, unless told to wait for it.
    [[nodiscard]] const Samples* Decoded(bool wait) const;

    std::string name;
    float length = 0.0f;  ///< seconds
    int channels = 1;
    int sampleRate = 44100;

private:
    struct Decoding;

    std::string location;
    mutable std::shared_ptr<Decoding> decoding;
};
