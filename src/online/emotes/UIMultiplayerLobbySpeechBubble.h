#pragma once

#include "engine/scene/Component.h"

/// Shows a driver's line for a moment, in the first label below it.
class UIMultiplayerLobbySpeechBubble : public Component {
public:
    static constexpr float SECONDS_SHOWN = 2.0f;

    /// A second line replaces the first for what is left of its time.
    void ShowMessage(std::string_view message);
    void Hide() { gameObject().SetActive(false); }
};
