#pragma once

#include "engine/scene/Component.h"

/// The ears of the scene: the one enabled last hears. Without one, every source sounds as if it were at hand.
class AudioListener final : public Component {
public:
    static inline float volume = 1.0f;  ///< of everything
    static inline bool paused = false;  ///< holds every sound where it is

    [[nodiscard]] static Handle<AudioListener> Active();

private:
    void OnEnable() override;
    void OnDisable() override;
};
