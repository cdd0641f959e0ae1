"""The land beside the track, seen from above."""

import numpy as np

from art.colour import WHITE, darker
from art.texture import blend, coordinates, emit_texture, noise, ramp, smoothstep

SIZE = 256


def ground(dark, light, seed, ripples=0.0, flecks=()):
    u, v = coordinates(SIZE, SIZE)
    patches = noise(SIZE, SIZE, 3, seed, 4)
    waves = ripples * np.sin(2 * np.pi * (7 * v + 2 * u + 2.5 * noise(SIZE, SIZE, 3, seed + 1)))
    land = ramp(0.75 * patches + 0.25 * noise(SIZE, SIZE, 96, seed + 2) + waves, (0.28, dark), (0.72, light))
    for index, colour in enumerate(flecks):
        drifts = smoothstep(0.4, 0.65, noise(SIZE, SIZE, 4, seed + 10 + index))
        land = blend(land, colour, drifts * smoothstep(0.74, 0.86, noise(SIZE, SIZE, 80, seed + 20 + index)))
    return land[..., :3]


def plaza():
    u, v = coordinates(SIZE, SIZE)
    stone = "#BFBAB8"
    slabs = ramp(noise(16, 16, 16, 1).repeat(16, 0).repeat(16, 1), (0, darker(stone, 0.1)), (1, stone))
    bands = blend(slabs, "#B08878", np.maximum(np.abs(u - 0.53) < 0.03, np.abs(v - 0.53) < 0.03) * 0.8)
    return bands[..., :3]


def water():
    """Nearly white: the sea's model carries the colour."""
    glints = np.abs(noise(SIZE, SIZE, (6, 10), 3, 2) - 0.5)
    swell = ramp(noise(SIZE, SIZE, 4, 4, 2), (0.3, "#D2DEEA"), (0.7, "#E4EEF4"))
    return blend(swell, WHITE, smoothstep(0.035, 0.0, glints))[..., :3]


emit_texture(ground("#4AAE3A", "#70CC4A", 1, flecks=("#B5E56A",)), "Park")
emit_texture(ground("#E0A95E", "#F4CC84", 2, ripples=0.07), "Desert")
emit_texture(ground("#D2E2F8", "#F8FBFF", 3, ripples=0.03), "Snow")
emit_texture(ground("#EBD398", "#FCEBBA", 4, ripples=0.04), "Coast")
emit_texture(ground("#47802F", "#7FA238", 5, flecks=("#F58428", "#E8B830", "#C9482F")), "Forest")
emit_texture(plaza(), "City")
emit_texture(water(), "Water")
