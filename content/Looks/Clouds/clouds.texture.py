"""Clouds for a look's sky, right round it and from the zenith at the top to the horizon at the bottom.

The sky is drawn as a dome of coloured points a few degrees apart, so clouds are long, soft banks rather than puffs:
the horizon's painting has those.
"""

import numpy as np

from art.texture import blend, emit_texture, noise, smoothstep

WIDTH, HEIGHT = 512, 128


def banks(seed, lit, shaded, lowest, highest, cover):
    """Streaks between two elevations in degrees, thickest low down; `cover` is the share of that sky they hide."""
    elevation = np.linspace(90, 0, HEIGHT)[:, None] * np.ones(WIDTH)
    streaks = 0.65 * noise(WIDTH, HEIGHT, (8, 20), seed, 3) + 0.35 * noise(WIDTH, HEIGHT, (4, 10), seed + 1, 2)
    # The same cloud seen higher up is seen less at a slant, so it thins out.
    band = smoothstep(lowest - 3, lowest + 4, elevation) * (1 - smoothstep(highest - 18, highest, elevation))
    edge = np.quantile(streaks, 1 - cover)
    density = smoothstep(edge, edge + 0.14, streaks) * band
    # Thick cores hold the shade, and thin edges catch the light.
    colour = blend(lit, shaded, smoothstep(edge + 0.06, edge + 0.22, streaks))
    colour[..., 3] = density * 0.92
    return colour


emit_texture(banks(3, "#FFF6EE", "#A9AED0", 3, 46, 0.5), "Snowy")
