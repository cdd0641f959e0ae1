"""Whole karts, put together as the game's factory does it, to be photographed."""

from art.model import Node
from Workshop.Karts import layout
from Workshop.Karts.chassis import Chassis
from Workshop.Karts.tyres import TyreSet


def whole_kart(chassis: Chassis, tyres: TyreSet, engine: Node) -> Node:
    axles = (
        (layout.FRONT_SLOT, layout.FRONT_TYRE_RADIUS, tyres.front),
        (layout.REAR_SLOT, layout.REAR_TYRE_RADIUS, tyres.rear),
    )
    wheels = [
        Node("wheel", position=(side * slot[0], radius, slot[2]), scale=(side, 1, 1), children=[wheel()])
        for slot, radius, wheel in axles
        for side in (-1, 1)
    ]
    mount = Node("mount", position=layout.ENGINE_BASE, children=[engine])
    return Node("kart", children=[chassis.assemble(), mount, *wheels])
