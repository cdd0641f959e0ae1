/*
 * Maps class names to factories, and types to their place in the step order. `SetOrder` stores
 * orders by name, and `OrderOf` caches them by type on first use.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/base/TypeName.h"

namespace ComponentRegistry {
namespace {

std::map<std::string, Factory, std::less<>> factories;
std::map<std::string, int, std::less<>> ordersByName;
std::unordered_map<std::type_index, int> ordersByType;

}  // namespace

void AddFactory(const std::type_info& type, Factory factory) {
    factories[TypeName(type)] = factory;
}

Factory Find(std::string_view typeName) {
    const auto entry = factories.find(typeName);
    return entry == factories.end() ? nullptr : entry->second;
}

void SetOrder(std::initializer_list<std::string_view> early, std::initializer_list<std::string_view> late) {
    ordersByName.clear();
    // Cached orders come from the old lists, zeros included, so they go too.
    ordersByType.clear();
    // Three early names get -3, -2 and -1, which leaves `order` at 0 for unlisted types; late
    // names then get 1, 2 and so on. A repeated name keeps its first number.
    int order = -static_cast<int>(early.size());
    for (const std::string_view name : early) ordersByName.emplace(name, order++);
    for (const std::string_view name : late) ordersByName.emplace(name, ++order);
}

int OrderOf(const std::type_info& type) {
    const auto [entry, isNew] = ordersByType.try_emplace(type, 0);
    if (isNew) {
        if (const auto named = ordersByName.find(TypeName(type)); named != ordersByName.end()) {
            entry->second = named->second;
        }
    }
    return entry->second;
}

}  // namespace ComponentRegistry
