/*
 * Shows a text and counts its time down in Update, hiding the object at zero. Hide also empties
 * the label, and ShowMessage relies on that to tell a new text from one already showing.
 */
#include "online/UIMultiplayerHUDMessage.h"

#include "engine/assets/Fields.h"
#include "engine/base/Text.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"

void UIMultiplayerHUDMessage::Declare(Fields& fields) {
    fields.Require("label", label);
    fields.Add("uppercaseOnly", uppercaseOnly);
}

void UIMultiplayerHUDMessage::ShowMessage(std::string_view message, float timeout) {
    // Renewed before the comparison, so repeating the current message prolongs it without setting
    // the label again.
    currentMessageTimeout = timeout;
    const std::string text = uppercaseOnly ? Text::ToUpper(message) : std::string(message);
    if (text == label->text()) return;
    label->SetText(text);
    Show();
}

void UIMultiplayerHUDMessage::Hide() {
    label->SetText("");
    gameObject().SetActive(false);
}

void UIMultiplayerHUDMessage::Update() {
    // A timeout of zero never starts the countdown, so such a message stays until something else
    // hides it.
    if (currentMessageTimeout <= 0.0f) return;
    currentMessageTimeout -= Time::deltaTime();
    if (currentMessageTimeout <= 0.0f) Hide();
}
