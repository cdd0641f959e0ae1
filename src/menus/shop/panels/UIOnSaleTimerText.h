#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"

/// The time left on a sale, as hours, minutes and seconds. Whole days are not shown.
class UIOnSaleTimerText : public Component {
public:
    void Declare(Fields& fields) override;

    /// In calendar ticks. Zero hides the object.
    void SetText(std::int64_t timeRemaining);

private:
    std::string prefixText;
    Handle<Label> textLabel;
    std::int64_t secondsShown = -1;
};
