#pragma once

#include "core/CoreFwd.h"
#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"

/// Shows the icon of a driver's helmet.
class UIPlayerHelmet : public Component {
public:
    void Declare(Fields& fields) override;

    /// Changes nothing without a driver, or when the helmet has no icon.
    void Refresh(const std::shared_ptr<DriverData>& driver);

private:
    Handle<Sprite> helmetSprite;
};
