#pragma once

/// The pace of a movement: `In` starts slowly, `Out` ends slowly. `Back` overshoots a little and `Elastic` rings.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InOutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
};

/// How much of the way is covered at `t`, which is clamped to 0..1. Exactly 0 at the start and 1 at the end.
[[nodiscard]] float Eased(Ease ease, float t);
