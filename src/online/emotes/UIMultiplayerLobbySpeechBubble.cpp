/*
 * Puts a line in the bubble's label and hides the bubble again after a fixed time.
 */
#include "online/emotes/UIMultiplayerLobbySpeechBubble.h"

#include "engine/widgets/Label.h"

void UIMultiplayerLobbySpeechBubble::ShowMessage(std::string_view message) {
    gameObject().SetActive(true);
    gameObject().GetComponentInChildren<Label>()->SetText(message);
    CallLater(SECONDS_SHOWN, [this] { Hide(); });
}
