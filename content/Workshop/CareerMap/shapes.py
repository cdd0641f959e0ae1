"""Curves and outlines in map units. Points are complex numbers, x + yj with y up the map."""

import cmath
import math


def smooth(points, steps=12):
    """Points along a curve through `points`, which may be unevenly spaced."""

    def heading(i):
        before, after = points[i] - points[max(i - 1, 0)], points[min(i + 1, len(points) - 1)] - points[i]
        direction = sum(leg / abs(leg) for leg in (before, after) if leg)
        return direction / abs(direction)

    curve = []
    for i, (start, end) in enumerate(zip(points, points[1:])):
        reach = min(abs(end - start) / 3, 150)
        a, b = start + heading(i) * reach, end - heading(i + 1) * reach
        for t in (step / steps for step in range(steps)):
            curve.append((1 - t) ** 3 * start + 3 * t * (1 - t) ** 2 * a + 3 * t * t * (1 - t) * b + t**3 * end)
    return curve + points[-1:]


def blob(centre, radius, rng, squash=0.62):
    """A rounded, uneven outline, flattened as ground seen from the south is."""
    phases = [rng.uniform(0, math.tau) for _ in range(2)]
    outline = []
    for angle in (math.tau * step / 56 for step in range(56)):
        swell = 1 + 0.13 * math.sin(2 * angle + phases[0]) + 0.1 * math.sin(3 * angle + phases[1])
        offset = cmath.rect(radius * swell, angle)
        outline.append(centre + complex(offset.real, offset.imag * squash))
    return outline


def path(points, closed=False, **style):
    """An SVG path; `stroke_width=3` becomes stroke-width="3"."""
    data = "M" + " ".join(f"{point.real:.1f},{-point.imag:.1f}" for point in points) + ("z" if closed else "")
    attributes = " ".join(f'{key.replace("_", "-")}="{value}"' for key, value in {"fill": "none", **style}.items())
    return f'<path d="{data}" {attributes}/>'


def line(points, colour, width, **style):
    return path(points, stroke=colour, stroke_width=width, **style)


def shifted(points, offset):
    return [point + offset for point in points]
