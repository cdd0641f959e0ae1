/*
 * Reads the map's stops and turns them into scene objects, placed relative to the first stop.
 */
#include "menus/map/LevelMapRoute.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"

void LevelMapRoute::Declare(Fields& fields) {
    fields.Require("stops", stops);
    fields.Require("south", south);
    fields.Require("stripCount", stripCount);
    fields.Require("stripSize", stripSize);
    if (stops.empty()) fields.Fail("needs at least one stop");
}

void LevelMapRoute::MarkStops(Transform& container) const {
    container.SetLocalPosition({stops.front().x, stops.front().y, 0.0f});
    for (size_t i = 1; i < stops.size(); ++i) {
        const Vector2 offset = stops[i] - stops.front();
        // The four digits make name order match route order, as 0002 sorts before 0010; the
        // container's bare name comes before both.
        const auto mark = GameObject::Create(fmt::format("{} {:04}", container.gameObject().name, i), &container);
        mark->transform().SetLocalPosition({offset.x, offset.y, 0.0f});
    }
}
