import numpy as np

from art.sound import emit_sound
from art.synth import clock

emit_sound(0.5 * np.sin(2 * np.pi * 400 * clock(1)))
