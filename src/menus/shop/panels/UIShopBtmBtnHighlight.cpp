/*
 * Fits one frame sprite to a button's place and size, either in a short glide or at once. Init
 * must come first, since both ways write to the sprite that it finds.
 */
#include "menus/shop/panels/UIShopBtmBtnHighlight.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/Sprite.h"
#include "menus/shop/panels/IShopHighlightable.h"

namespace {

constexpr float GLIDE_SECONDS = 0.3f;

Vector2 SizeOf(const IShopHighlightable& item) {
    return {static_cast<float>(item.GetWidth()), static_cast<float>(item.GetHeight())};
}

}  // namespace

void UIShopBtmBtnHighlight::Init() {
    sprite = GetComponent<Sprite>();
}

void UIShopBtmBtnHighlight::AnimateTo(const IShopHighlightable& item) {
    // The move and the resize are both bound to the transform, so this one call stops an earlier
    // glide entirely.
    Tweens::Kill(transform());
    Tweens::MoveLocal(transform(), PlaceOver(item), GLIDE_SECONDS).SetEase(Ease::InOutQuad);
    Tweens::Value(transform(), sprite->size, SizeOf(item), GLIDE_SECONDS, [this](Vector2 size) {
        sprite->size = size;
    }).SetEase(Ease::InOutQuad);
}

void UIShopBtmBtnHighlight::JumpTo(const IShopHighlightable& item) {
    // A glide still running would overwrite the place and size set here.
    Tweens::Kill(transform());
    transform().SetLocalPosition(PlaceOver(item));
    sprite->size = SizeOf(item);
}

Vector3 UIShopBtmBtnHighlight::PlaceOver(const IShopHighlightable& item) const {
    return transform().parent()->InverseTransformPoint(item.GetTarget().position());
}
