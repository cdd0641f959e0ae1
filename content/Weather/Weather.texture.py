"""A snowflake, and the ring that a raindrop leaves on the road."""

import numpy as np

from art.texture import coordinates, emit_texture, ramp

u, v = coordinates(64, 64)
radius = 2 * np.hypot(u - 0.5, v - 0.5)
emit_texture(ramp(radius, (0.55, "#FFFFFF"), (1, "#FFFFFF00")), "Flake")
emit_texture(ramp(np.abs(radius - 0.8), (0.05, "#FFFFFF"), (0.16, "#FFFFFF00")), "Ripple")
