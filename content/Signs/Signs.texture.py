"""The pictures that a round can put on the circuit's signs, each in both formats."""

from art.texture import emit_texture, svg
from Workshop.Scenery.adverts import SPONSORS

for name, advert in SPONSORS.items():
    emit_texture(svg(512, 256, advert.drawn(0, 0, 512, 256)), name)
    emit_texture(svg(1024, 128, advert.drawn(0, 0, 1024, 128)), f"{name}_wide")
