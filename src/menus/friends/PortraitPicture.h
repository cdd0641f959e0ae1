#pragma once

#include <memory>

#include "engine/base/Handle.h"
#include "engine/widgets/WidgetsFwd.h"

class Fields;
class Texture;

/// Who somebody is, at a glance: a friend's photo or the local player's helmet. Each has a widget shaped for it.
struct PortraitPicture {
    void Declare(Fields& fields);

    /// Both leave the picture as it is when they have nothing to show.
    void ShowPhoto(std::shared_ptr<const Texture> texture) const;
    void ShowLocalHelmet() const;

    Handle<Sprite> portraitTex, portraitSprite;
};
