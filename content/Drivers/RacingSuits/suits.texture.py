from art.model import Material, Node
from art.portrait import Portrait, outlined
from art.texture import emit_texture, to_image
from Workshop.Drivers import skeleton, standing
from Workshop.Drivers.body import body
from Workshop.Drivers.suits import SUITS

dummy = Node("body", body(), Material("suit"))
portrait = Portrait(skeleton.bones(Node("head")), dummy, pose=standing.pose(standing.AKIMBO), yaw=196, pitch=6)
for name, suit in SUITS.items():
    texture = to_image(suit.texture())
    emit_texture(texture, name)
    emit_texture(outlined(portrait.picture(suit=texture)), f"/Icons/Suits/{name}")
