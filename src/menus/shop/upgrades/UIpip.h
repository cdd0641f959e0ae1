/*
 * Active and inactive differ only in the texture passed to Show, while the glow is set
 * independently of both.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"

/// One level of an upgrade.
class UIpip : public Component {
public:
    void Declare(Fields& fields) override;

    void Activate() { Show(activeSprite); }
    void Deactivate() { Show(inactiveSprite); }
    void Hide();
    void SetGlowing(bool glowing);

private:
    void Show(std::shared_ptr<const Texture> look);

    std::shared_ptr<const Texture> activeSprite, inactiveSprite;
    Handle<Sprite> mySprite, glowSprite;
};
