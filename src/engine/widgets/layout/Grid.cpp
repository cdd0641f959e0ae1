/*
 * Places active children by their index among themselves, so hidden ones leave no gap.
 */
#include "engine/widgets/layout/Grid.h"

#include <algorithm>

#include "engine/assets/Fields.h"

void Grid::Declare(Fields& fields) {
    fields.Add("cell", cell);
    fields.Add("columns", columns);
    fields.Add("pivot", pivot);
}

void Grid::LateUpdate() {
    if (pending) Reposition();
}

void Grid::Reposition() {
    pending = false;
    std::vector<Transform*> shown = transform().children();
    std::erase_if(shown, [](const Transform* child) { return !child->gameObject().activeSelf(); });

    const int count = static_cast<int>(shown.size());
    // At least 1, because the rows and columns below are found by dividing by it.
    const int across = std::max(columns > 0 ? std::min(columns, count) : count, 1);
    const auto offsetOf = [&](int column, int row) {
        return Scale(cell, {static_cast<float>(column), static_cast<float>(row)});
    };
    // The span runs between cell centres: 5 children in 3 columns cover 2 steps by 1, so with
    // cells of 200 and a centre pivot the first stands at (-200, 100).
    const Vector2 first = PivotPoint(RectAround(pivot, offsetOf(across - 1, (count - 1) / across)), Pivot::TopLeft);
    for (int i = 0; i < count; ++i) {
        const Vector2 point = first + offsetOf(i % across, -(i / across));
        shown[i]->SetLocalPosition({point.x, point.y, 0.0f});
    }
}
