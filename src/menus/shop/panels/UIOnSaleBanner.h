#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"

/// An item's sales patter, a line to a label.
class UIOnSaleBanner : public Component {
public:
    void Declare(Fields& fields) override;

    /// Labels beyond the last line are emptied.
    void Apply(const std::vector<std::string>& textLines);

private:
    std::vector<Handle<Label>> textLabels;
};
