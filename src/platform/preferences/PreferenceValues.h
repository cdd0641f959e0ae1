#pragma once

#include <string>
#include <variant>

#include "engine/base/Text.h"

using PreferenceValue = std::variant<int, float, std::string>;
/// In no order: the file sorts them.
using PreferenceValues = Text::Map<PreferenceValue>;
