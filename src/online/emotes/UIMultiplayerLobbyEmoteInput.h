#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "online/OnlineFwd.h"
#include "online/emotes/EmoteGroup.h"

/// Turns taps and swipes on its touch area, the lobby picture, into emotes.
class UIMultiplayerLobbyEmoteInput : public Component {
public:
    using EmoteGroup = ::EmoteGroup;

    /// Of a finger that moved by so many pixels; nothing for a diagonal swipe.
    [[nodiscard]] static std::optional<EmoteGroup> GroupOf(Vector2 swipe);

    void Declare(Fields& fields) override;

private:
    void OnCreate() override;
    void OnPress(bool pressed);

    Handle<UIMultiplayerMenu> menu;
    Vector2 touchStart;  ///< pixels
};
