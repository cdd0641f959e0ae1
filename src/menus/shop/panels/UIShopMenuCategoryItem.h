#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "menus/shop/panels/IShopHighlightable.h"

/// One of the shop's tabs.
class UIShopMenuCategoryItem : public Component, public IShopHighlightable {
public:
    void Declare(Fields& fields) override;

    [[nodiscard]] int GetWidth() const override { return Math::ToInt(size.x); }
    [[nodiscard]] int GetHeight() const override { return Math::ToInt(size.y); }
    [[nodiscard]] Transform& GetTarget() const override { return target ? *target : transform(); }
    [[nodiscard]] GameObject& GetGameObject() const override { return gameObject(); }

private:
    Handle<Transform> target;  ///< its own unless set
    Vector2 size;
};

/// The button of a kart generation or a cosmetic category, which is framed just as a tab is.
class UIShopMenuSubCategoryItem : public UIShopMenuCategoryItem {};
