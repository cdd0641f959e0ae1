import numpy as np

from art.portrait import Portrait, outlined
from art.texture import emit_texture
from Workshop.Karts import engines, sprint, tyres
from Workshop.Karts.livery import LIVERIES
from Workshop.Karts.paint import CHASSIS_COLOURS, ENGINE_COLOURS, swatches
from Workshop.Karts.showroom import whole_kart

kart = whole_kart(sprint.bubble(), tyres.TYRE_SETS["sprint"][0], engines.twin_pipe())
portrait = Portrait(kart, yaw=203, pitch=32, margin=0.04)
for number, (main, accent) in enumerate(CHASSIS_COLOURS):
    paint = swatches(main, accent)
    emit_texture(paint, f"chassis{number:02}")
    emit_texture(outlined(portrait.picture(chassis=paint, bodykit=paint[:, :1])), f"/Icons/Chassis/chassis{number:02}")

for number, livery in enumerate(LIVERIES):
    emit_texture(livery.texture(), f"bodykit{number:02}")
    emit_texture(livery.sticker(), f"/Icons/Decals/bodykit{number:02}")

for number, colours in enumerate(tyres.COLOURS):
    emit_texture(tyres.texture(*colours), f"tires{number:02}")

for number, colours in enumerate(ENGINE_COLOURS):
    emit_texture(swatches(*colours), f"engine{number:02}")

emit_texture(np.zeros((8, 8, 3)), "blackout")
