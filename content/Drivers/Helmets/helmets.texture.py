from art.model import Material, Node
from art.portrait import Portrait, outlined
from art.texture import emit_texture
from Workshop.Drivers.head import helmet
from Workshop.Drivers.helmets import HELMETS

portrait = Portrait(Node("head", helmet(), Material("helmet", gloss=0.9)), yaw=212, pitch=14)
for name, design in HELMETS.items():
    texture = design.texture()
    emit_texture(texture, name)
    emit_texture(outlined(portrait.picture(helmet=texture), width=8), f"/Icons/Helmets/{name}")
