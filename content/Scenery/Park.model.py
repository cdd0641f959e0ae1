"""Summer parkland with a fair in it."""

import numpy as np

from art.colour import COIN, GEM, GO, INK, PAPER, RACE_RED, SKY, WHITE
from art.model import Clip, Node, cone, cylinder, emit_model, join, lathe, sphere, torus
from Workshop.Scenery.parts import (
    ROOT_DEPTH,
    banded,
    beam,
    block,
    distant_tree,
    emit,
    hills,
    house,
    leafy_tree,
    pane,
    post,
    puff,
    rod,
    skyward,
    wooded,
)

WHEEL_HUB = 18  # metres up


def flowers(colours):
    bed = puff(1.3, "#3FA63C", 3, sides=6, squash=0.7).scaled(1, 1, 1.7).moved(y=0.4)
    spots = (
        (0.5, 1.2, -1.0),
        (0.1, 1.4, 0.1),
        (0.6, 1.15, 1.1),
        (1.05, 0.85, 0.2),
        (-0.5, 1.2, 0.9),
        (0.3, 0.85, -1.85),
        (0.2, 0.85, 1.9),
    )
    return bed, (sphere(0.34, 4, 2).coloured(colours[i % 2]).moved(*spot) for i, spot in enumerate(spots))


def windmill():
    tower = banded(
        [(0, 17), (2.2, 15.8), (3.1, 13.6), (2.6, 13.6), (3.9, 2.5), (4.2, -ROOT_DEPTH)],
        (RACE_RED,) * 3 + (PAPER, "#B9A98F"),
    )
    return tower, pane(1.6, 3, "#5B3A24").moved(4.15, 1.1)


def sails() -> Node:
    sail = beam(0.3, 0.3, 9.5, "#7A5233").moved(z=4.7) + beam(2, 0.12, 7, WHITE).moved(1.1, 0, 5.8)
    return Node("sails", (sail.ringed(4) + sphere(0.7, 6, 3).coloured(RACE_RED)).turned(z=-90), position=(3.9, 13.4, 0))


def big_wheel_frame():
    return (rod((x, WHEEL_HUB, 0), (x * 2.5, -2, z), 0.45, PAPER, 5) for x in (-2.6, 2.6) for z in (-8, 8))


def emit_big_wheel_rotor():
    """Skinned, so that the wheel and all its hanging cars are one draw."""
    radius = 15
    spokes = rod((0, 0, 0), (radius, 0, 0), 0.14, WHITE, 3).ringed(12)
    rims = torus(radius, 0.36, 24, 3).coloured(RACE_RED) + torus(radius * 0.6, 0.22, 12, 3).coloured(COIN)
    parts = [join(rims, spokes, cylinder(1.3, 6, 8).coloured(COIN)).turned(z=90).bound("hub")]
    hooks = []
    for index, colour in enumerate((SKY, COIN, GO, GEM) * 3):
        angle = index * np.pi / 6
        hook = Node(f"hook{index}", position=(0.9, radius * np.sin(angle), radius * np.cos(angle)))
        car = banded([(0, 0), (1.4, -0.8), (1.2, -1.6), (1.3, -2.6), (0, -2.8)], (colour, "#BFE6FF", colour, colour), 6)
        hooks.append(hook)
        parts.append(car.moved(*hook.position).bound(hook.name))
    emit_model(
        Node("hub", position=(0, WHEEL_HUB, 0), children=hooks),
        Node("wheel", skyward(join(parts).moved(y=WHEEL_HUB))),
        clips=[Clip.spinning("hub", seconds=36, axis=(1, 0, 0), against=[hook.name for hook in hooks])],
        name="BigWheelRotor",
    )


def barn():
    silo = lathe([(0, 12), (1.7, 11.3), (2.4, 9.8), (2.4, -ROOT_DEPTH)], 8, 80).graded("#9FB0C8", "#E8EEF7")
    return house(9, 5, 11, "#D9402F", "#4A5470", door=PAPER), silo.moved(-1, 0, 7.6)


def duck_pond():
    water = banded(
        [(0, 0.7), (11, 0.7), (11.3, 1.1), (12.2, 1.1), (12.6, -ROOT_DEPTH)],
        ("#3FC0F0", "#C9D2E3", PAPER, "#C9D2E3"),
        16,
    )
    body = sphere(4.2, 10, 6).scaled(1.3, 0.8, 1).moved(y=2.6) + cone(2.2, 4, 6).turned(z=50).moved(-3.8, 3.6)
    wings = sphere(2.4, 7, 4).scaled(1.3, 0.7, 0.45).moved(-0.6, 3.2, 3.7)
    yellow = join(body, wings, wings.scaled(1, 1, -1), sphere(2.8, 10, 6).moved(2.8, 7.4)).graded("#FFB81F", "#FFE54F")
    eyes = (sphere(0.42, 6, 3).coloured(INK).moved(4.6, 8.3, z) for z in (-1.75, 1.75))
    return water, join(yellow, eyes, sphere(1.5, 8, 4).scaled(1.1, 0.38, 1).coloured("#FF6A2F").moved(5.6, 6.9)).scaled(
        1.55
    ).turned(y=35)


def daisy():
    petals = sphere(1, 4, 3).scaled(0.55, 0.12, 1.15).moved(z=1.55).ringed(9).coloured(WHITE)
    head = (petals + sphere(0.85, 7, 3).scaled(1, 0.45, 1).coloured(COIN)).turned(z=-68).moved(0.3, 6.4)
    return (
        head,
        post(0.16, 6.3, "#3FA63C"),
        sphere(1, 4, 2).scaled(0.4, 0.1, 1.4).turned(x=-30).coloured("#55C044").moved(0, 2.8, 1.2),
    )


def hay_bales():
    bale = cylinder(0.95, 1.5, 8).turned(z=90).graded("#C9962F", "#FFDC6B")
    return bale.moved(0, 0.7, -1), bale.moved(0.2, 0.7, 1), bale.moved(0, 2.25, 0)


emit("Oak", leafy_tree(9, "#4DBE3C", 1))
emit("Lime", leafy_tree(7.5, "#8BD43F", 2))
emit("Cherry", leafy_tree(7, "#FF9CC6", 3))
emit("Poplar", post(0.35, 3, "#7A5233"), puff(2, "#35A548", 4, squash=2.7).moved(y=7))
emit("Copse", distant_tree(11, "#3FAE45", 5), distant_tree(8, "#6CC63F", 6).moved(4, 0, 4))
emit("Bush", puff(1.4, "#48B53F", 7, sides=6).moved(y=0.6), puff(1.0, "#6CC63F", 8, sides=5).moved(0.3, 0.4, 1.5))
emit("FlowersRed", *flowers((RACE_RED, WHITE)))
emit("FlowersYellow", *flowers((COIN, "#FF8FC0")))
emit("HayBales", *hay_bales())
emit("Cottage", house(7, 3.6, 8, PAPER, "#E0583A"), block(1, 3, 1, "#B9573F", 4.6).moved(-2, 0, 1.6))
emit("Barn", *barn())
emit("Windmill", *windmill())
emit_model(sails(), clips=[Clip.spinning("sails", seconds=9, axis=(1, 0, 0))], name="WindmillRotor")
emit("DuckPond", *duck_pond())
emit("GiantDaisy", *daisy())
emit("BigWheel", big_wheel_frame())
emit_big_wheel_rotor()
slopes = [(236, -5, -5), (256, 8, 12), (290, 12, 28), (335, 16, 34), (390, 22, 52), (460, -5, -5)]
meadows = hills(slopes, [(0, "#58B843"), (20, "#64C046"), (50, "#8FCF55")], seed=1)
emit("ParkHills", wooded(meadows, 210, ("#2F9444", "#3FA848"), seed=1, height=11))
