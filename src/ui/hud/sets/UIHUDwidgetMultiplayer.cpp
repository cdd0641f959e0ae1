/*
 * Binds the conventional race display's widgets first, and then the online banner message.
 */
#include "ui/hud/sets/UIHUDwidgetMultiplayer.h"

#include "engine/assets/Fields.h"
#include "online/UIMultiplayerHUDMessage.h"

void UIHUDwidgetMultiplayer::Declare(Fields& fields) {
    UIHUDwidgetConventional::Declare(fields);
    fields.Add("bannerMessage", bannerMessage);
}
