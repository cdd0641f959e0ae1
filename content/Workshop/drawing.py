"""Scraps of SVG from which liveries, suits and helmets are drawn."""

import numpy as np

from art.model import star as star_outline


def rect(x, y, width, height, fill, radius=0) -> str:
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{fill}"/>'


def disc(x, y, radius, fill, squash=1.0) -> str:
    return f'<ellipse cx="{x}" cy="{y}" rx="{radius}" ry="{radius * squash}" fill="{fill}"/>'


def ring(x, y, radius, colour, width) -> str:
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def shape(path: str, fill, edge="none", width=0) -> str:
    return f'<path d="{path}" fill="{fill}" {_stroke(edge, width)} paint-order="stroke"/>'


def line(path: str, colour, width) -> str:
    return shape(path, "none", colour, width)


def through(points) -> str:
    """The closed path through some points."""
    return "M" + " ".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def words(text, x, y, size, fill, edge="none", slant=0) -> str:
    """Centred on the point."""
    return (
        f'<text transform="translate({x} {y + size * 0.33}) skewX({-slant})" font-size="{size}" fill="{fill}" '
        f'text-anchor="middle" {_stroke(edge, size * 0.2)} paint-order="stroke">{text}</text>'
    )


def placed(x, y, *elements: str, scale=1.0, turn=0.0, mirror=False) -> str:
    transform = f"translate({x} {y}) rotate({turn}) scale({-scale if mirror else scale} {scale})"
    return f'<g transform="{transform}">{"".join(elements)}</g>'


def panel(x, y, width, height, *elements: str) -> str:
    """A region with coordinates of its own, which nothing spills out of."""
    return f'<svg x="{x}" y="{y}" width="{width}" height="{height}">{"".join(elements)}</svg>'


def chequers(x, y, columns, rows, size, fill) -> str:
    squares = ((column, row) for column in range(columns) for row in range(rows) if (column + row) % 2 == 0)
    return "".join(rect(x + column * size, y + row * size, size, size, fill) for column, row in squares)


def scattered(width, height, spacing, draw, seed=1) -> str:
    """`draw(x, y, random)` all over an area, on a shaken honeycomb."""
    random = np.random.default_rng(seed)
    return "".join(
        draw(*np.array([x + row % 2 * spacing / 2, y]) + random.uniform(-0.17, 0.17, 2) * spacing, random)
        for row, y in enumerate(np.arange(spacing * 0.3, height + spacing / 2, spacing * 0.87))
        for x in np.arange(0, width + spacing / 2, spacing)
    )


def star(x, y, radius, fill, edge="none") -> str:
    return shape(through(star_outline(radius, radius * 0.46) * (1, -1) + (x, y)), fill, edge, radius * 0.25)


def bolt(x, y, size, fill, edge="none", turn=0) -> str:
    return placed(x, y, shape("M3-10L-6 2H-1L-3 10L6-3H1Z", fill, edge, 2), scale=size / 10, turn=turn)


def heart(x, y, size, fill, edge="none") -> str:
    return placed(x, y, shape("M0 9C-16-2-6-14 0-5C6-14 16-2 0 9Z", fill, edge, 2.5), scale=size / 10)


def crown(x, y, size, fill) -> str:
    return placed(x, y, shape("M-8 7L-10-5L-4 0L0-8L4 0L10-5L8 7Z", fill, fill, 1), scale=size / 10)


def flames(x, y, length, turn=0) -> str:
    """Licking to the right from the point, and half as wide as they are long."""
    tongues = (
        "M0-25C20-30 30-18 62-26C52-14 40-16 34-11C52-6 64-18 88-12C72-2 58-4 50 1C66 8 80 0 100 6"
        "C80 16 58 8 42 12C50 19 60 17 72 22C45 32 25 20 0 25Z"
    )
    fire = shape(tongues, "#FF5A1F", "#F0372F", 3) + placed(0, 0, shape(tongues, "#FFC51F"), scale=0.66)
    return placed(x, y, fire, scale=length / 100, turn=turn)


def claw(x, y, length, fill, turn=0) -> str:
    """One stripe of a tiger, tapering downwards from the point."""
    return placed(x, y, shape("M-12 0C-16 40 4 55-2 100C20 60 6 35 14 0Z", fill), scale=length / 100, turn=turn)


def _stroke(colour, width) -> str:
    return f'stroke="{colour}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'
