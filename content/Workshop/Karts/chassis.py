"""A chassis design, and the tree of named nodes that the game expects of it."""

from dataclasses import dataclass

from art.colour import PAPER
from art.model import Material, Mesh, Node, join, occluded, quad
from Workshop.Karts import layout, parts
from Workshop.Karts.livery import UNSPONSORED
from Workshop.Karts.paint import CHASSIS_COLOURS, swatches


@dataclass(frozen=True)
class Chassis:
    frame: list[Mesh]  # takes the chassis colour
    bodykit: list[Mesh]  # takes the team's decals

    def assemble(self) -> Node:
        """In clips "Whole" leaves the ground and "Sprung" rocks on its tyres. The factory fills the empty nodes."""
        frame, bodykit = join(parts.running_gear(), self.frame), join(self.bodykit)
        paint = Material("chassis", texture=swatches(*CHASSIS_COLOURS[0]), gloss=0.75)
        decals = Material("bodykit", texture=UNSPONSORED.texture(), gloss=0.75)
        plate = quad(*parts.PLATE_SIZE).turned(x=parts.PLATE_TILT).moved(*parts.PLATE_CENTRE)
        wheel_place = {"position": layout.STEERING_HUB, "rotation": layout.steering_rotation(0)}
        sprung = [
            Node("frame", _shadowed(frame, bodykit), paint),
            Node("panels", _shadowed(bodykit, frame), decals),
            Node("number", plate, Material("plate", PAPER)),
            Node("SteeringWheel", parts.steering_wheel(), paint, **wheel_place),
            Node("Engine_Locator", position=layout.ENGINE_BASE - layout.ENGINE_FROM_LOCATOR),
        ]
        return Node("Whole", children=[Node("Sprung", children=sprung), *_hubs("L", -1), *_hubs("R", 1)])


def _hubs(side: str, sign: int) -> list[Node]:
    return [
        Node(f"Hub{axle}{side}", position=slot * (sign, 1, 1), children=[Node(f"spin{axle}{side}")])
        for axle, slot in (("F", layout.FRONT_SLOT), ("R", layout.REAR_SLOT))
    ]


def _shadowed(mesh: Mesh, neighbour: Mesh) -> Mesh:
    return occluded(mesh, neighbour, reach=0.16, strength=0.42, ground=0)
