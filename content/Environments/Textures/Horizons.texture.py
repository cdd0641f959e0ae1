"""Far hills and clouds on a clear ground, through which the round's sky shows. Each goes twice round the world."""

import random

import numpy as np

from art.colour import lighter, mix
from art.texture import emit_texture, svg

WIDTH, HEIGHT = 2048, 256
EYE_LEVEL = 236
HAZE = "#CFE8FA"


def wrapped(shape):
    return "".join(f'<g transform="translate({shift} 0)">{shape}</g>' for shift in (-WIDTH, 0, WIDTH))


def land(heights, colour):
    """Fills everything under a line of heights above eye level, fading into haze at its foot."""
    name = f"fade{colour[1:]}"
    outline = " ".join(f"{x:.1f},{EYE_LEVEL - y:.1f}" for x, y in zip(np.linspace(0, WIDTH, len(heights)), heights))
    return (
        f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{colour}"/>'
        f'<stop offset="1" stop-color="{mix(colour, HAZE, 0.5)}"/></linearGradient>'
        f'<polygon points="0,{HEIGHT} {outline} {WIDTH},{HEIGHT}" fill="url(#{name})"/>'
    )


def swell(seed, waves):
    """A line from 0 to 1 whose ends meet."""
    dice, angles = random.Random(seed), np.linspace(0, 2 * np.pi, 1025)
    line = sum(np.sin(angles * count + dice.uniform(0, 7)) / count**0.7 for count in waves)
    return (line - line.min()) / np.ptp(line)


def hills(seed, lowest, highest, colour, trees=0.0):
    tops = trees * np.abs(np.sin(np.linspace(0, np.pi * 171, 1025)))
    return land(lowest + (highest - lowest) * swell(seed, (2, 3, 5, 8, 11)) + tops, colour)


def mesas(seed, highest, colour):
    steps = np.interp(
        swell(seed, (3, 5, 9, 14)), (0, 0.42, 0.5, 0.515, 0.74, 0.755, 1), (0.2, 0.36, 0.5, 0.76, 0.79, 0.98, 1)
    )
    return land(highest * steps, colour)


def peaks(seed, count, lowest, highest, rock, snow):
    dice, shapes = random.Random(seed), []
    for index in dice.sample(range(count), count):
        x, tall = (index + dice.random()) * WIDTH / count, dice.uniform(lowest, highest)
        summit = (
            f'<g transform="translate({x} {EYE_LEVEL - tall}) scale({tall * dice.uniform(0.011, 0.015)} {tall / 100})">'
        )
        shapes.append(
            f'{summit}<path d="M0 0L22 26L34 32L118 125H-118L-44 42L-28 34Z" fill="{rock}"/>'
            f'<path d="M0 0L22 26L34 32L18 42L8 34L-4 48L-16 36L-44 42L-28 34Z" fill="{snow}"/>'
            f'<path d="M0 0L22 26L34 32L118 125H22L-2 62L8 34Z" fill="#3A5AA8" opacity=".2"/></g>'
        )
    return wrapped("".join(shapes))


def towers(seed, lowest, highest, colour):
    dice, shapes, x = random.Random(seed), [], 0.0
    while x < WIDTH:
        width, tall = dice.uniform(18, 40), dice.uniform(lowest, highest)
        top = EYE_LEVEL - tall
        shapes.append(
            f'<path d="M{x} {HEIGHT}V{top}h{width * 0.25}v-7h{width * 0.5}v7h{width * 0.25}V{HEIGHT}Z" fill="{colour}"/>'
        )
        shapes += [
            f'<rect x="{x + 4}" y="{y}" width="{width - 8}" height="2" fill="{lighter(colour)}"/>'
            for y in np.arange(top + 6, HEIGHT, 8)
        ]
        x += width + dice.uniform(-2, 14)
    return wrapped("".join(shapes))


def clouds(seed, count, size=1.0, lowest=120):
    dice, shapes = random.Random(seed), []
    for index in range(count):
        scale = size * dice.uniform(0.6, 1.2)
        x, y = (index + dice.random() * 0.7) * WIDTH / count, dice.uniform(52 * scale + 6, lowest)
        billows = [
            (offset + dice.uniform(-5, 5), radius * dice.uniform(0.8, 1.15))
            for offset, radius in ((-58, 12), (-32, 20), (0, 26), (32, 18), (58, 11))
        ]
        body = "".join(f'<circle cx="{offset}" cy="{-radius * 0.8}" r="{radius}"/>' for offset, radius in billows)
        body += '<rect x="-80" y="-12" width="160" height="17" rx="8.5"/>'
        shapes.append(
            f'<g transform="translate({x} {y}) scale({scale})"><g fill="#D8E9FB">{body}</g>'
            f'<g fill="#FFFFFF" transform="translate(-2 -6) scale(.95 .9)">{body}</g></g>'
        )
    return wrapped("".join(shapes))


HORIZONS = {
    "Park": (
        clouds(1, 8),
        peaks(1, 9, 80, 125, "#8FB0DC", "#F2F8FF"),
        hills(2, 45, 85, "#78BE9A"),
        hills(3, 25, 60, "#66B868", trees=4),
    ),
    "Desert": (clouds(2, 4, 0.7, 80), mesas(4, 120, "#D9A0A0"), mesas(5, 85, "#D98A68")),
    "Snow": (
        clouds(3, 6, 0.9, 80),
        peaks(6, 11, 130, 195, "#9AB2E0", "#FFFFFF"),
        peaks(7, 15, 80, 135, "#7F9AD0", "#F2F8FF"),
    ),
    "Coast": (clouds(4, 9, 1.1, 170), hills(8, -50, 70, "#6FB0C0"), hills(9, -60, 48, "#48A890")),
    "City": (clouds(5, 7, 0.9, 90), towers(10, 80, 165, "#A5BEE2"), towers(11, 45, 115, "#859FD0")),
    "Forest": (clouds(6, 7, 0.9, 90), peaks(12, 10, 115, 165, "#8F9ACB", "#F2F4FF"), hills(13, 60, 100, "#5F9A98")),
}

for name, layers in HORIZONS.items():
    emit_texture(svg(WIDTH, HEIGHT, *layers), f"{name}Horizon")
