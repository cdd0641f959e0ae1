"""What a kart sounds like when it meets something: a thump, the thing's own ring, and some grit."""

import numpy as np

from art.sound import emit_sound
from art.synth import band, decay, driven, edged, glide, levelled, noise, phase, struck

SECONDS = 0.6
STEEL = ((1, 1, 0.14), (1.59, 0.8, 0.11), (2.43, 0.7, 0.09), (3.87, 0.5, 0.06), (6.2, 0.3, 0.04))
PLASTIC = ((1, 1, 0.035), (1.8, 0.7, 0.025), (3.1, 0.4, 0.015))
WOOD = ((1, 1, 0.05), (2.76, 0.6, 0.025), (5.4, 0.3, 0.012))
RUBBER = ((1, 1, 0.07), (1.5, 0.3, 0.04))

# name: thump hertz, ring hertz, ring modes, ring level, grit band, grit seconds
IMPACTS = {
    "KartHit1": (130, 330, PLASTIC, 0.8, (600, 4000), 0.03),
    "KartHit2": (115, 270, PLASTIC, 0.8, (500, 3200), 0.04),
    "KartHit3": (150, 410, PLASTIC, 0.7, (800, 5000), 0.025),
    "WallHitMetal1": (110, 310, STEEL, 0.45, (1200, 7000), 0.09),
    "WallHitMetal2": (100, 385, STEEL, 0.4, (1500, 8000), 0.12),
    "WallHitTyres1": (95, 140, RUBBER, 0.8, (150, 900), 0.05),
    "WallHitTyres2": (85, 165, RUBBER, 0.8, (150, 1100), 0.04),
    "WallHitConcrete1": (120, 220, PLASTIC, 0.4, (400, 4500), 0.11),
    "WallHitSoft1": (80, 110, RUBBER, 0.3, (300, 2400), 0.1),
    "WallHitWood1": (120, 240, WOOD, 0.9, (700, 3500), 0.03),
}

for seed, (name, (thump, ring, modes, ring_level, grit_band, grit_fade)) in enumerate(IMPACTS.items()):
    sound = np.sin(phase(glide(1.6 * thump, 0.5 * thump, SECONDS, 0.35), SECONDS)) * decay(SECONDS, 0.07)
    sound += ring_level * struck(ring, SECONDS, modes)
    sound += levelled(band(noise(SECONDS, seed), *grit_band), 0.8) * decay(SECONDS, grit_fade)
    emit_sound(levelled(edged(driven(sound, 1.8), 0.0008), 0.55), name)
