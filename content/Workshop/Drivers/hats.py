"""Hats, modelled around the centre of the helmet that they sit on."""

import numpy as np

from art.colour import COIN, GEM, GO, INK, PAPER, RACE_RED, SKY, WHITE
from art.model import (
    Material,
    Mesh,
    cone,
    cylinder,
    extrude,
    join,
    lathe,
    loft,
    rounded_box,
    sphere,
    spline,
    star,
    torus,
    tube,
)
from Workshop.Drivers.head import RADIUS

MATERIAL = Material("hat", gloss=0.5)


def _banded(profile, colours, sides: int = 14) -> Mesh:
    """A lathe with a colour for each step of its profile."""
    whole = lathe(profile, sides)
    band = np.rint(whole.uvs[:, 1] * (len(profile) - 1))[whole.triangles].min(axis=1)
    return join(whole.where(lambda *_: band == index).coloured(colour) for index, colour in enumerate(colours))


def _perched(mesh: Mesh, height: float, tilt: float = 10) -> Mesh:
    """At a jaunty angle."""
    return mesh.moved(y=height).turned(x=-6, z=tilt)


def party() -> Mesh:
    paper = _banded([(0.125 * t, 0.3 * (1 - t)) for t in np.linspace(0, 1, 6)], (GEM, COIN, SKY, COIN, GEM), sides=12)
    frill = torus(0.125, 0.022, 12, 5).coloured(WHITE)
    return _perched(join(paper, frill, sphere(0.042, 8).moved(y=0.31).coloured(RACE_RED)), 0.2, tilt=16)


def traffic_cone() -> Mesh:
    orange = "#FF6A1A"
    profile = [(0, 0.32), (0.03, 0.32), (0.056, 0.23), (0.082, 0.14), (0.12, 0.01)]
    foot = rounded_box(0.3, 0.035, 0.3, 0.015, steps=1).coloured(orange).turned(y=20)
    return _perched(_banded(profile, (INK, orange, WHITE, orange)) + foot, 0.225, tilt=-12)


def propeller() -> Mesh:
    dome = lathe([(0, 0.095), (0.08, 0.08), (0.145, 0.035), (0.175, -0.025)], 16)
    quarters = zip((RACE_RED, COIN, SKY, GO), range(45, 405, 90))
    cap = join(dome.where(lambda x, y, z: (x > 0) & (z > 0)).coloured(c).turned(y=turn) for c, turn in quarters)
    peak = sphere(0.13, 10, 4).scaled(1, 0.12, 1).turned(x=8).moved(0, -0.012, 0.17).coloured(RACE_RED)
    mast = (cylinder(0.01, 0.1, 5).moved(y=0.13) + sphere(0.024, 6).moved(y=0.185)).coloured(RACE_RED)
    return join(cap, peak, mast).moved(y=0.185)


def propeller_blades() -> Mesh:
    blade = sphere(0.09, 8, 4).scaled(1, 0.12, 0.4).turned(x=25).moved(0.095, 0.365)
    return (blade.coloured(COIN) + blade.turned(y=180).coloured(SKY)).turned(y=20)


def bunny() -> Mesh:
    outer = sphere(1, 10, 7).scaled(0.068, 0.19, 0.035).coloured(WHITE)
    ear = (outer + sphere(1, 8, 5).scaled(0.04, 0.135, 0.022).moved(z=0.02).coloured("#FF9FBE")).moved(y=0.16)
    flopped = ear.warped(
        lambda x, y, z: (x + 2.6 * np.maximum(y - 0.14, 0) ** 2, y - 1.2 * np.maximum(y - 0.14, 0) ** 2, z), 180
    )
    tail = sphere(0.055, 8).moved(0, -0.06, -RADIUS - 0.02).coloured(WHITE)
    return join(ear.moved(y=0.2).turned(z=17), flopped.moved(y=0.2).turned(z=-19), tail)


def cowboy() -> Mesh:
    tan = "#C98643"
    profile = [
        (0, 0.15),
        (0.09, 0.18),
        (0.135, 0.15),
        (0.155, 0.06),
        (0.165, 0.012),
        (0.25, 0.008),
        (0.33, 0),
        (0.25, -0.012),
        (0, -0.012),
    ]
    hat = _banded(profile, (tan, tan, tan, "#5A2E17", tan, tan, tan, tan), sides=16)
    curled = hat.warped(lambda x, y, z: (x * 0.95, y + 2.8 * np.maximum(np.abs(x) - 0.15, 0) ** 2, z * 1.05), 60)
    return _perched(curled + extrude(star(0.045, 0.022), 0.012).moved(0, 0.075, 0.168).coloured(COIN), 0.175, tilt=4)


def mohawk() -> Mesh:
    spike = cone(0.062, 0.2, 6).scaled(0.6, 1, 1).graded("#FF2E8B", COIN).moved(y=RADIUS - 0.02)
    return join(spike.turned(x=angle) for angle in range(42, -60, -20))


def horns() -> Mesh:
    path = spline([(0.16, 0.12, 0), (0.29, 0.17, 0.01), (0.35, 0.28, 0.03), (0.31, 0.4, 0.05)], steps=2)
    horn = tube(path, np.linspace(0.066, 0.006, len(path)), 8).graded("#E8CF9A", WHITE)
    cap = _banded(
        [(0, 0.26), (0.1, 0.24), (0.175, 0.185), (0.205, 0.15), (0.222, 0.148), (0.232, 0.11), (0, 0.11)],
        ["#AEB9CC"] * 3 + [COIN] * 3,
    )
    return join(horn.mirrored(), cap, cone(0.03, 0.07, 6).moved(y=0.25).coloured(COIN))


def duck() -> Mesh:
    plump = sphere(0.115, 10, 6).warped(lambda x, y, z: (x, y * 0.75 + 7 * np.minimum(z, 0) ** 2, z * 1.25), 180)
    wing = sphere(0.06, 6, 4).scaled(0.4, 0.7, 1.2).moved(0.105, 0.015, -0.01)
    feathers = join(plump, wing.mirrored(), sphere(0.078, 10, 6).moved(0, 0.125, 0.07)).coloured("#FFDA2B")
    bill = sphere(0.045, 6, 4).scaled(1.1, 0.4, 1).moved(0, 0.11, 0.15).coloured("#FF7A1F")
    eye = sphere(0.014, 5, 3).moved(0.04, 0.15, 0.127).coloured(INK)
    return _perched(join(feathers, bill, eye.mirrored()), 0.29, tilt=0)


def topper() -> Mesh:
    silk = "#30344A"
    profile = [(0, 0.27), (0.155, 0.27), (0.135, 0.085), (0.135, 0.012), (0.235, 0.025), (0.235, 0.005), (0, -0.015)]
    return _perched(_banded(profile, (silk, silk, RACE_RED, silk, silk, silk), sides=16), 0.195)


def wizard() -> Mesh:
    felt = "#4A35C9"
    profile = [(0, 0.42), (0.04, 0.32), (0.08, 0.2), (0.14, 0.06), (0.16, 0.01), (0.3, -0.015), (0, -0.02)]
    hat = _banded(profile, (felt, felt, felt, COIN, felt, felt))
    drooping = hat.warped(lambda x, y, z: (x + 2.4 * np.maximum(y - 0.18, 0) ** 2, y, z), 60)
    stars = extrude(star(0.042, 0.02), 0.012).turned(x=-23).moved(0, 0.135, 0.108).ringed(4)
    return _perched(drooping + (stars + sphere(0.028, 6).moved(0.14, 0.42)).coloured(COIN), 0.19, tilt=-6)


def crown() -> Mesh:
    points = 6
    angles = np.linspace(0, 2 * np.pi, points * 2, endpoint=False)
    tops = np.tile([0.19, 0.1], points)

    def ring(radius, y):
        return np.column_stack(np.broadcast_arrays(radius * np.sin(angles), y, radius * np.cos(angles)))

    flare = 0.135 + tops * 0.25
    gold = loft([ring(0.115, 0), ring(flare - 0.02, tops), ring(flare, tops), ring(0.135, 0)], caps=False)
    pearls = sphere(0.022, 5, 3).moved(0, 0.2, 0.175).ringed(points).coloured(PAPER)
    jewels = sphere(0.026, 4, 2).faceted().moved(0, 0.075, 0.15).ringed(points).coloured(SKY)
    velvet = sphere(0.125, 8, 4).moved(y=0.03).coloured("#C21F3A")
    return _perched(join((gold + torus(0.138, 0.02, 12, 4)).coloured(COIN), pearls, jewels, velvet), 0.195)


HATS = {
    "party": party,
    "cone": traffic_cone,
    "propeller": propeller,
    "bunny": bunny,
    "cowboy": cowboy,
    "mohawk": mohawk,
    "horns": horns,
    "duck": duck,
    "topper": topper,
    "wizard": wizard,
    "crown": crown,
}
ROTORS = {"propeller": propeller_blades}  # what spins on a hat, about the helmet's upright axis
