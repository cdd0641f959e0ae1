from art.model import Material, Node, emit_model
from Workshop.Drivers import seated, skeleton, standing
from Workshop.Drivers.body import body, scarf
from Workshop.Drivers.head import helmet, spoiler
from Workshop.Drivers.helmets import HELMETS
from Workshop.Drivers.suits import SUITS
from Workshop.Karts import motion

lacquer = Material("helmet", texture=HELMETS["rookie"].texture(), gloss=0.9)
cloth = Material("suit", texture=SUITS["rookie"].texture(), gloss=0.2)
clips = motion.clips(seated.pose) + standing.clips()

for name, head_mesh, body_mesh in (
    ("racer", helmet(), body()),
    ("ace", helmet(spoiler()), body()),
    ("dandy", helmet(), body(scarf())),
):
    bones = skeleton.bones(Node("head", head_mesh, lacquer))
    emit_model(bones, Node("body", body_mesh, cloth), clips=clips, pose=seated.pose(motion.Moment()), name=name)
