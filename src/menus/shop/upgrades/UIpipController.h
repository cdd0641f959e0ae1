#pragma once

#include "engine/scene/Component.h"

class Template;
class UIpip;

/// A row of pips, which its object's grid lays out.
class UIpipController : public Component {
public:
    void Declare(Fields& fields) override;

    /// Warns when the row is too short for the total, or the total too small for the active pips.
    void Set(int totalCount, int activeCount);
    /// That pip alone; none when it lies beyond the row.
    void Glow(int id);
    void stopGlowing() { Glow(-1); }

private:
    void MakePips();

    std::shared_ptr<const Template> pip;
    int count = 0;
    std::vector<Handle<UIpip>> pips;  ///< made when first set
};
