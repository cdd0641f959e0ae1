/*
 * Reports use of an empty handle, dropping the asterisks of the pointer type from the name.
 */
#include "engine/base/Handle.h"

#include <stdexcept>

#include "engine/base/TypeName.h"

void ThrowEmptyHandle(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    std::erase(name, '*');
    throw std::logic_error("used an empty Handle<" + name + ">");
}
