/*
 * Hands a click on one emote button to the menu among its parents, with all the button's clips and
 * lines, and leaves the choice between them to the menu.
 */
#include "online/emotes/UIEmoteButton.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Button.h"
#include "online/emotes/UIMultiplayerLobbyEmoteMenu.h"

void UIEmoteButton::Declare(Fields& fields) {
    fields.Add("emoteNames", emoteNames);
    fields.Add("emoteSpeechMessages", emoteSpeechMessages);
}

void UIEmoteButton::OnCreate() {
    GetComponent<Button>()->OnClick.Subscribe(this, [this] { OnClick(); });
}

void UIEmoteButton::OnClick() const {
    gameObject().GetComponentInParent<UIMultiplayerLobbyEmoteMenu>()->OnEmote(emoteNames, emoteSpeechMessages);
}
