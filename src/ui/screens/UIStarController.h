#pragma once

#include "engine/scene/Component.h"

/// A row of three stars.
class UIStarController : public Component {
public:
    void Declare(Fields& fields) override;

    /// Animated, it pops in the stars beyond those of the last plain opening.
    void Open(int newStarsNum, bool animated, bool shouldShowStars);

    std::vector<Handle<Transform>> stars;
    Handle<GameObject> standIn;  ///< optional; fills the row's place in a round that has no stars
    int numStars = 0;

private:
    /// One after another, the stars from `numStars` up to `count`.
    void PopIn(int count);
    /// The first `count` stars at once, and the rest hidden.
    void Show(int count);
};
