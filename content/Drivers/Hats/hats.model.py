from art.colour import INK
from art.model import Clip, Material, Node, emit_model, occluded
from art.portrait import Portrait, outlined
from art.texture import emit_texture
from Workshop.Drivers.hats import HATS, MATERIAL, ROTORS
from Workshop.Drivers.head import helmet
from Workshop.Drivers.helmets import Helmet
from Workshop.Karts.layout import HAT_FROM_HEAD

mannequin = Node("head", helmet(), Material("helmet", texture=Helmet("#C9D6EC", INK, ()).texture(), gloss=0.9))


def emit_icon(name: str, *hats: Node) -> None:
    emit_texture(outlined(Portrait(mannequin, *hats, yaw=208, pitch=12).picture()), f"/Icons/Hats/{name}")


emit_icon("none")
for name, design in HATS.items():
    mesh = occluded(design(), mannequin.mesh, reach=0.08, strength=0.3)
    rotors = [Node("rotor", ROTORS[name](), MATERIAL)] if name in ROTORS else []
    clips = [Clip.spinning(rotor.name, seconds=0.6, axis=(0, 1, 0)) for rotor in rotors]
    emit_model(Node("hat", mesh, MATERIAL, position=-HAT_FROM_HEAD, children=rotors), clips=clips, name=name)
    emit_icon(name, Node("hat", mesh, MATERIAL, children=rotors))
