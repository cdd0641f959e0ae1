#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <typeinfo>

class Component;

/// The component types that content can name, and the order in which types take their steps.
namespace ComponentRegistry {

using Factory = std::unique_ptr<Component> (*)();

void AddFactory(const std::type_info& type, Factory factory);

/// Each type is known to content by its class name, without namespaces.
template <class... Types>
void Add() {
    (AddFactory(typeid(Types), []() -> std::unique_ptr<Component> { return std::make_unique<Types>(); }), ...);
}

/// Null for an unknown name.
[[nodiscard]] Factory Find(std::string_view typeName);

/// The `early` types run before all others and the `late` ones after, each in the order given.
void SetOrder(std::initializer_list<std::string_view> early, std::initializer_list<std::string_view> late);
/// Lower runs first; 0 for a type that is in neither list.
[[nodiscard]] int OrderOf(const std::type_info& type);

}  // namespace ComponentRegistry
