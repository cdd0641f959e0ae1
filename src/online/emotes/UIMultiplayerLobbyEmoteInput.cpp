/*
 * Measures how far a finger travels between press and release, sorts that into a tap or one of
 * four directions, and has the lobby menu play an emote of that group.
 */
#include "online/emotes/UIMultiplayerLobbyEmoteInput.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/touch/TouchArea.h"
#include "online/UIMultiplayerMenu.h"

namespace {

// Pixels.
constexpr float SHORTEST_SWIPE = 100.0f;
// Small enough against `SHORTEST_SWIPE` that no swipe passes both tests below: one within 70 on
// each axis is under 99 long, and so a tap. For example, (150, 60) is `Right`, while (100, 90) is
// nothing.
constexpr float WIDEST_DRIFT = 70.0f;

}  // namespace

std::optional<EmoteGroup> UIMultiplayerLobbyEmoteInput::GroupOf(Vector2 swipe) {
    if (swipe.Magnitude() < SHORTEST_SWIPE) return EmoteGroup::Centre;
    if (std::abs(swipe.y) < WIDEST_DRIFT) return swipe.x > 0.0f ? EmoteGroup::Right : EmoteGroup::Left;
    if (std::abs(swipe.x) < WIDEST_DRIFT) return swipe.y > 0.0f ? EmoteGroup::Up : EmoteGroup::Down;
    return std::nullopt;
}

void UIMultiplayerLobbyEmoteInput::Declare(Fields& fields) {
    fields.Require("menu", menu);
}

void UIMultiplayerLobbyEmoteInput::OnCreate() {
    GetComponent<TouchArea>()->OnPress.Subscribe(this, [this](bool pressed) { OnPress(pressed); });
}

void UIMultiplayerLobbyEmoteInput::OnPress(bool pressed) {
    Pointer* finger = Canvas::CurrentPointer();
    if (!finger) return;
    if (pressed) {
        finger->clickRule = Pointer::ClickRule::Always;
        touchStart = finger->position;
    } else if (const auto group = GroupOf(finger->position - touchStart)) {
        menu->OnLocalEmote(*group);
    }
}
