#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"

class IShopHighlightable;

/// The frame that glides onto the selected button.
class UIShopBtmBtnHighlight : public Component {
public:
    void Init();

    void SwitchTo(const IShopHighlightable& item, bool animated) { animated ? AnimateTo(item) : JumpTo(item); }
    void AnimateTo(const IShopHighlightable& item);
    void JumpTo(const IShopHighlightable& item);

private:
    /// In the parent's space, so that the frame keeps to its button while their panel slides or the window resizes.
    [[nodiscard]] Vector3 PlaceOver(const IShopHighlightable& item) const;

    Handle<Sprite> sprite;
};
