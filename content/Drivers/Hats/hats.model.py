from art.colour import INK
from art.model import Material, Node, emit_model, occluded
from art.portrait import Portrait, outlined
from art.texture import emit_texture
from Workshop.Drivers.hats import HATS, MATERIAL
from Workshop.Drivers.head import helmet
from Workshop.Drivers.helmets import Helmet
from Workshop.Karts.layout import HAT_FROM_HEAD

mannequin = Node("head", helmet(), Material("helmet", texture=Helmet("#C9D6EC", INK, ()).texture(), gloss=0.9))


def emit_icon(name: str, *hats: Node) -> None:
    emit_texture(outlined(Portrait(mannequin, *hats, yaw=208, pitch=12).picture()), f"/Icons/Hats/{name}")


emit_icon("none")
for name, design in HATS.items():
    mesh = occluded(design(), mannequin.mesh, reach=0.08, strength=0.3)
    emit_model(Node("hat", mesh.moved(*-HAT_FROM_HEAD), MATERIAL), name=name)
    emit_icon(name, Node("hat", mesh, MATERIAL))
