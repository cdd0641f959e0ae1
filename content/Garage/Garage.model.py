"""The workshop behind the start menu and the shop. Its turntable, a model of its own, stands at the origin."""

import furniture as f
import paintwork
from paintwork import (
    BACK,
    DOOR_HEIGHT,
    DOOR_WIDTH,
    FRONT,
    HEIGHT,
    LAMPS,
    TURNTABLE_HEIGHT,
    TURNTABLE_RADIUS,
    WIDTH,
    painted,
)

from art.colour import COIN, GO, INK, PANEL, RACE_RED, SKY
from art.model import Material, Node, emit_model, join, lathe, occluded, quad, sheet


def wall_piece(left, right, bottom, top):
    piece = quad(right - left, top - bottom).moved((left + right) / 2, (bottom + top) / 2)
    return piece.mapped(lambda x, y, z: (x / WIDTH + 0.5, 1 - y / HEIGHT))


def walls():
    end, jamb, depth = WIDTH / 2, DOOR_WIDTH / 2, BACK - FRONT
    back = join(
        wall_piece(-end, -jamb, 0, HEIGHT),
        wall_piece(jamb, end, 0, HEIGHT),
        wall_piece(-jamb, jamb, DOOR_HEIGHT, HEIGHT),
    )
    side = wall_piece(-end, depth - end, 0, HEIGHT).moved(x=end).turned(y=90).moved(end, 0, BACK)
    return back.moved(z=BACK) + side.mirrored()


def doorway():
    """A striped frame, with the shutter rolled most of the way up."""
    stripes = 9
    step = DOOR_HEIGHT / stripes
    post = join(f.block(0.18, step, 0.2, (COIN, INK)[i % 2], 0.01).moved(y=i * step) for i in range(stripes))
    slats = (f.block(DOOR_WIDTH, 0.09, 0.05, f.STEEL).moved(y=DOOR_HEIGHT - 0.09 * i) for i in (1, 2))
    housing = f.block(DOOR_WIDTH + 0.5, 0.3, 0.34, RACE_RED, 0.06).moved(y=DOOR_HEIGHT)
    return join(post.moved(x=DOOR_WIDTH / 2).mirrored(), slats, housing).moved(z=BACK - 0.05)


def against_wall(piece, x, y=0.0):
    return piece.moved(x, y, BACK - piece.bounds()[1][2] - 0.02)


standing = [
    against_wall(f.workbench(), -3.35),
    against_wall(f.tool_chest(RACE_RED), -5.2),
    against_wall(f.lockers(), -6.7),
    against_wall(f.tyre_rack(), 4.9),
    against_wall(f.tool_chest(COIN), 3.05),
    against_wall(f.oil_drum(GO), 6.4),
    against_wall(f.oil_drum(RACE_RED), 7.05),
    f.tyre_stack(3).moved(-2.3, 0, 2.6),
    f.tyre_stack(4).moved(-5.6, 0, 1.4),
    f.tyre_stack(2).moved(-5.05, 0, 1.1),
    f.tyre_stack(2).moved(5.2, 0, 1.5),
    f.oil_drum(SKY).moved(5.85, 0, 1.7),
    f.traffic_cone().turned(y=20).moved(-1.75, 0, 2.45),
    f.traffic_cone().turned(y=-15).moved(-3.7, 0, 1.2),
    f.fuel_can(GO).turned(y=-20).moved(3.85, 0, 2.7),
    f.toolbox(RACE_RED).turned(y=-25).moved(4.5, 0, 1.9),
]
hanging = [
    doorway(),
    against_wall(f.tool_board(), -3.35, 1.38),
    against_wall(f.trophy_shelf(), 3.05, 1.45),
    *(f.lamp().moved(x, 2.8, BACK - 0.6) for x in LAMPS),
    *(f.bunting(4, 0.35, 16).moved(x, 3.05, BACK - 1) for x in (-6, -2, 2, 6)),
]

floor = sheet([[(x, 0, z) for x in (-WIDTH / 2, WIDTH / 2)] for z in (BACK, FRONT)])
posters = join(
    quad(0.66, 0.9).in_atlas(i / 2, 0, 0.5, 1).turned(z=tilt).moved(x, y, BACK - 0.02)
    # The right-hand poster hangs low enough to clear the coin counter in the shop's view of a driver.
    for i, (x, y, tilt) in enumerate(((-5.2, 1.9, 3), (6.6, 1.6, -3)))
)
outdoors = quad(DOOR_WIDTH + 1.4, 2.5).moved(0, 1.05, BACK + 0.3)


emit_model(
    Node("furniture", join((occluded(piece, ground=0) for piece in standing), hanging), Material("furniture", gloss=0)),
    painted("floor", floor, paintwork.floor([piece.bounds() for piece in standing])),
    painted("walls", walls(), paintwork.wall()),
    painted("posters", posters.shaded(0.85), paintwork.posters()),
    painted("outdoors", outdoors, paintwork.outdoors()),
)

r = TURNTABLE_RADIUS
deck = lathe([(0, 0), (r, 0)], 64).mapped(lambda x, y, z: (0.5 + x / (2 * r), 0.5 - z / (2 * r)))
edge = lathe([(r, 0), (r + 0.03, -0.025), (r + 0.03, -TURNTABLE_HEIGHT)], 64).coloured(PANEL)
light_strip = lathe([(r + 0.03, -0.07), (r + 0.04, -0.075), (r + 0.04, -0.1)], 64).coloured("#9BE4FF")
emit_model(
    Node("deck", deck, Material("deck", texture=paintwork.turntable(), gloss=0)),
    Node("edge", edge + light_strip, Material("edge", unlit=True)),
    name="Turntable",
)
