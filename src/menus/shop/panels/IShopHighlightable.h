#pragma once

class GameObject;
class Transform;

/// A button that the shop's highlight can frame.
class IShopHighlightable {
public:
    /// Of the frame, in canvas units.
    [[nodiscard]] virtual int GetWidth() const = 0;
    [[nodiscard]] virtual int GetHeight() const = 0;
    /// Where the frame goes.
    [[nodiscard]] virtual Transform& GetTarget() const = 0;
    [[nodiscard]] virtual GameObject& GetGameObject() const = 0;

protected:
    ~IShopHighlightable() = default;
};
