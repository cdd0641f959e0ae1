/*
 * Declares the fields of a popup message and makes fresh copies of it.
 */
#include "ui/popups/AvatarPopup.h"

#include "engine/assets/Fields.h"
#include "engine/render/resources/Texture.h"

void AvatarPopup::ButtonTemplate::Declare(Fields& fields) {
    fields.Add("mode", mode);
    fields.Add("text", text);
    fields.Add("color", color);
}

// `shown` is left out, as it is state of the running game and not part of the message's data.
void AvatarPopup::Declare(Fields& fields) {
    fields.Add("avatar", avatar);
    fields.Add("bubbleTopPos", bubbleTopPos);
    fields.Add("bubbleHeight", bubbleHeight);
    fields.Add("text", text);
    fields.Add("subText", subText);
    fields.Add("graphic", graphic);
    fields.Add("amount", amount);
    fields.Add("currency", currency);
    fields.Add("showOnlyOnce", showOnlyOnce);
    fields.Add("middleButton", middleButton);
    fields.Add("specialAction", specialAction);
}

// Copies every field, then clears `shown`. The graphic is shared with the original, not
// duplicated.
AvatarPopup AvatarPopup::Clone() const {
    AvatarPopup clone = *this;
    clone.shown = false;
    return clone;
}
