#pragma once

#include <array>

#include "engine/assets/Assets.h"

/// A recorded sound. Loading reads only its header; a `ClipReader` decodes it when it is heard.
class AudioClip {
public:
    static constexpr std::array<std::string_view, 2> EXTENSIONS{".wav", ".ogg"};
    static std::shared_ptr<AudioClip> Load(const AssetFile& file);

    std::string name;
    std::string location;  ///< on disk
    float length = 0.0f;   ///< seconds
    int channels = 1;
    int sampleRate = 44100;
};
