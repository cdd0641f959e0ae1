#pragma once

#include <string_view>

/// Which test driver is at the wheel.
enum class Skill {
    Expert,  ///< pedals and analogue tilt; knows the line and the braking points
    Casual,  ///< two keys and no brake, and sees the road late
    Idle,    ///< touches nothing
};

/// From "expert", "casual" or "idle". Throws `PlaytestFailure` for anything else.
[[nodiscard]] Skill SkillNamed(std::string_view name);
