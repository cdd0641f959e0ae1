#pragma once

#include <array>

#include "engine/base/Handle.h"
#include "engine/widgets/WidgetsFwd.h"

class Fields;

/// One star objective of a round, as a widget set shows it: gold while it is earned or within reach, else grey.
struct HudObjective {
    Handle<Label> label;  ///< what it asks for; empty where its place on a dial says that
    Handle<Widget> gold;  ///< what fades when it turns grey
    float greyAlpha = 0.3f;

    void Declare(Fields& fields);
    void SetGold(bool isGold) const;
};

/// For one, two and three stars.
template <class Objective = HudObjective>
using StarObjectives = std::array<Objective, 3>;
