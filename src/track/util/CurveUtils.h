#pragma once

struct Curve;

namespace CurveUtils {

/// Replaces the curve's negative half so that f(-t) = -f(t).
void MirrorXY(Curve& curve);

}  // namespace CurveUtils
