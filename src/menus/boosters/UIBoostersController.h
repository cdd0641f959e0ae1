#pragma once

#include "core/CoreFwd.h"
#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"
#include "ui/UIFwd.h"

/// The pre-race popup's row: the boosters that the round allows, and the offer to skip it.
class UIBoostersController final : public Component {
public:
    void Declare(Fields& fields) override;

    void Init();
    void Refresh(const Round& round);
    void PostPurchaseAnim(const Booster& booster) const;

private:
    struct UIboosterWidgetTemplate {
        void Declare(Fields& fields);

        Handle<UIBoosterWidget> controller;
        int databaseId = 0;  ///< the booster's place in the catalogue
    };

    Handle<UIskipRoundButton> skipRoundBtn;
    std::array<UIboosterWidgetTemplate, 2> widgets;
    Handle<GameObject> headingLabel;
    Handle<Grid> row;
};
