from Icons.Boosters.props import fast_forward, oil_can

from art.colour import COIN, INK, SKY
from art.portrait import Portrait, outlined
from art.texture import emit_texture
from Workshop.Karts import tyres

wheel = tyres.TYRE_SETS["sprint"][1].front()
pictures = {
    "engine": Portrait(oil_can(), yaw=-22, pitch=12).picture(),
    "tires": Portrait(wheel, yaw=-62, pitch=12).picture(tires=tyres.texture(COIN, SKY)),
    "skip": Portrait(fast_forward(), yaw=-16, pitch=12).picture(),
}
for name, picture in pictures.items():
    emit_texture(outlined(picture, width=8, colour=INK), name)
