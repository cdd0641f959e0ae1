#pragma once

#include <string>
#include <typeinfo>

/// A type's name as written in its declaration, without its namespaces.
[[nodiscard]] std::string TypeName(const std::type_info& type);
