"""What Bix hands over after the first race: the first kart and a can of oil."""

from Icons.Boosters.props import oil_can
from PIL import Image

from art.colour import COIN
from art.portrait import Portrait, outlined
from art.texture import emit_texture, svg, to_image, to_pixels
from Workshop.Karts import engines, tyres, vintage
from Workshop.Karts.livery import LIVERIES
from Workshop.Karts.showroom import whole_kart

WIDTH, HEIGHT = 900, 480

kart = whole_kart(vintage.DESIGNS[0](), tyres.TYRE_SETS["vintage"][0], engines.single())
kart_picture = Portrait(kart, size=640, yaw=232, pitch=20, margin=0.03).picture(bodykit=LIVERIES[0].texture())
can_picture = Portrait(oil_can(), size=270, yaw=-22, pitch=12).picture()

glow = f'<rect y="10" width="{WIDTH}" height="{HEIGHT - 20}" rx="60" fill="{COIN}" opacity="0.35"/>'
picture = to_image(to_pixels(svg(WIDTH, HEIGHT, glow)))
for part, corner in ((kart_picture, (10, -80)), (can_picture, (625, 110))):
    layer = Image.new("RGBA", picture.size)
    layer.paste(outlined(part).convert("RGBA"), corner)
    picture.alpha_composite(layer)
emit_texture(picture)
