/*
 * Keeps the enabled listeners in the order they were enabled, so disabling the newest hands
 * hearing back to the one before.
 */
#include "engine/audio/AudioListener.h"

namespace {

std::vector<Handle<AudioListener>> listeners;

}  // namespace

Handle<AudioListener> AudioListener::Active() {
    return listeners.empty() ? Handle<AudioListener>() : listeners.back();
}

void AudioListener::OnEnable() {
    listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(listeners, Handle<AudioListener>(this));
}
