/*
 * Plays sounds by name and keeps a list of them, so they can be stopped, faded or held later.
 * Start combines the caller's volume with the Board entry and hands the voice to Audio, which
 * plays the very object that this list keeps. Stopping only sets a fade rate or marks the voice
 * ended; Loop::Update, called at the head of Audio::Update, lowers the gains and forgets what is
 * over. The list and the music switch are globals, so Audio resets them when it is created and
 * destroyed.
 */
#include "engine/audio/AudioController.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace AudioController {
namespace {

constexpr float MUSIC_CROSS_FADE = 0.6f;  // seconds

struct Board {
    struct Entry {
        float volume = 1.0f;
        bool loop = false;

        void Declare(Fields& fields) {
            fields.Add("volume", volume);
            fields.Add("loop", loop);
        }
    };

    std::map<std::string, Entry, std::less<>> sounds;

    void Declare(Fields& fields) { fields.Add("sounds", sounds); }
};

struct Playing {
    std::string name;
    std::shared_ptr<Voice> voice;
    bool isMusic = false;
    float fadeRate = 0.0f;  ///< gain lost a second

    void FadeOut(float seconds) {
        // A voice that is held or has no gain left has nothing to fade, so it ends at once.
        if (seconds <= 0.0f || voice->paused || voice->gain <= 0.0f) {
            voice->ended = true;
        } else {
            // The faster fade wins. A gain of 0.8 over 2 seconds loses 0.4 a second; a 4 second
            // stop halfway through would ask for 0.1 and changes nothing.
            fadeRate = std::max(fadeRate, voice->gain / seconds);
        }
    }
};

std::vector<Playing> playing;
bool musicEnabled = true;

Board::Entry EntryOf(std::string_view name) {
    const auto board = Assets::Load<Board>("Sounds/Board");
    if (!board) return {};
    const auto entry = board->sounds.find(name);
    return entry == board->sounds.end() ? Board::Entry() : entry->second;
}

void Start(std::string_view name, float volume, bool isMusic, float pitch = 1.0f) {
    auto clip = Assets::Load<AudioClip>("Sounds/" + std::string(name));
    if (!clip) {
        Log::Warning("There is no sound \"Sounds/{}\"", name);
        return;
    }
    const Board::Entry entry = EntryOf(name);
    // While music is off, a new track starts held at its beginning and plays once music is
    // enabled.
    auto voice = Audio::Current().Start({.clip = std::move(clip),
                                         .gain = volume * entry.volume,
                                         .pitch = pitch,
                                         .priority = 0,
                                         .loop = isMusic || entry.loop,
                                         .paused = isMusic && !musicEnabled});
    playing.push_back({std::string(name), std::move(voice), isMusic});
}

}  // namespace

void Play(std::string_view name, float volume, float pitch) {
    // A second copy of a loop would only make it louder, for good.
    if (name.empty() || (EntryOf(name).loop && IsPlaying(name))) return;
    Start(name, volume, false, pitch);
}

void Stop(std::string_view name, float fadeSeconds) {
    for (Playing& sound : playing) {
        if (sound.name == name) sound.FadeOut(fadeSeconds);
    }
}

bool IsPlaying(std::string_view name) {
    return std::ranges::any_of(playing, [name](const Playing& sound) {
        // A voice that Audio has ended stays listed until the next Loop::Update, hence the check.
        return sound.name == name && !sound.voice->ended && sound.fadeRate == 0.0f;
    });
}

void PlayMusic(std::string_view name, float volume) {
    // Must come before Start, or the new track would be faded out with the old one.
    StopMusic(MUSIC_CROSS_FADE);
    Start(name, volume, true);
}

void StopMusic(float fadeSeconds) {
    for (Playing& sound : playing) {
        if (sound.isMusic) sound.FadeOut(fadeSeconds);
    }
}

void EnableMusic(bool enabled) {
    musicEnabled = enabled;
    for (Playing& sound : playing) sound.voice->paused = sound.isMusic && !enabled;
}

void Loop::Reset() {
    playing.clear();
    musicEnabled = true;
}

void Loop::Update(float realSeconds) {
    for (Playing& sound : playing) {
        sound.voice->gain -= sound.fadeRate * realSeconds;
        // Uses |= so that an end set elsewhere, as by Audio::Advance, is not undone while gain
        // remains.
        sound.voice->ended |= sound.voice->gain <= 0.0f;
    }
    std::erase_if(playing, [](const Playing& sound) { return sound.voice->ended; });
}

}  // namespace AudioController
