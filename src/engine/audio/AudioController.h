#pragma once

#include <string_view>

/// Sounds and music that come from nowhere in particular, by name: "X" is the clip "Sounds/X".
/// content/Sounds/Board.json gives some a volume of their own, or makes them loop. Fades run in real time.
namespace AudioController {

void Play(std::string_view name, float volume = 1.0f, float pitch = 1.0f);
void Stop(std::string_view name, float fadeSeconds = 0.0f);
/// Sounds and music alike; one that is fading out does not count.
[[nodiscard]] bool IsPlaying(std::string_view name);

/// Loops the track from its start, fading out the one before.
void PlayMusic(std::string_view name, float volume = 1.0f);
void StopMusic(float fadeSeconds = 0.0f);
/// While it is off, music is held where it was.
void EnableMusic(bool enabled);

/// What the engine's loop calls.
namespace Loop {

void Reset();
void Update(float realSeconds);

}  // namespace Loop
}  // namespace AudioController
