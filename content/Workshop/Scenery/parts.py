"""What trackside models share. A model stands on y = 0 with the road to its +x side and running along z, and reaches
a little below the ground, which is never quite level. Hundreds are drawn at once, so every triangle counts."""

from dataclasses import replace

import numpy as np

from art.colour import darker, lighter, rgba
from art.model import Mesh, Node, box, emit_model, extrude, join, lathe, quad, sheet, sphere, tube
from art.model.space import unit

SKYWARD = 0.45
LID_RIM = 0.25  # how high a crown's lid reaches down, in the crown's half-heights above its middle
LID_LEAN = 0.5  # how much further than the rest the lid's normals lean towards the sky
ROOT_DEPTH = 1.2  # metres below the ground
WALL_LINE = 12.0  # metres from the centre line to the barriers, on every circuit


def emit(name: str, *meshes) -> None:
    emit_model(Node(name, skyward(join(*meshes))), name=name)


def skyward(mesh: Mesh) -> Mesh:
    """Normals that lean towards the sky keep the shaded side of things colourful."""
    return replace(mesh, normals=unit(mesh.normals + (0, SKYWARD, 0)))


def halo(radius: float, colour) -> Mesh:
    """A glow that looks round from any side, for a material that adds its colour to what is behind it."""
    disc = lathe([(0, 0), (radius * 0.3, 0), (radius, 0)], 10)
    disc = disc.coloured(
        lambda x, _y, z: np.outer(np.interp(np.hypot(x, z) / radius, (0, 0.3, 1), (0.9, 0.3, 0)), rgba(colour)[:3])
    )
    return disc.turned(x=90) + disc.turned(z=90)


def block(width: float, height: float, depth: float, colour, y: float = 0.0) -> Mesh:
    """A box without a floor, standing at the height y and darker towards its foot."""
    walls = box(width, height, depth).where(lambda _x, up, _z: up > -height * 0.499)
    return walls.moved(y=y + height / 2).graded(darker(colour, 0.14), colour)


def beam(width: float, height: float, depth: float, colour) -> Mesh:
    return box(width, height, depth).coloured(colour)


def post(radius: float, height: float, colour, sides: int = 4, taper: float = 1.0) -> Mesh:
    return lathe([(radius * taper, height), (radius, -ROOT_DEPTH)], sides, crease=180).graded(darker(colour), colour)


def rod(start, end, radius: float, colour, sides: int = 4) -> Mesh:
    return tube([start, end], radius, sides, caps=False).smoothed().coloured(colour)


def banded(profile, colours, sides: int = 10) -> Mesh:
    """A lathe from the top down, with a colour of its own for each stretch of the profile."""
    stretches = zip(profile, profile[1:], colours)
    return join(lathe([upper, lower], sides, crease=80).coloured(colour) for upper, lower, colour in stretches)


def gored(profile, colours, sides: int = 12) -> Mesh:
    """A lathe whose colours take turns around it, like a parasol's."""
    whole = lathe(profile, sides, crease=180)

    def gore(x, _y, z):
        return (np.arctan2(x, -z) % (2 * np.pi) * sides / (2 * np.pi)).astype(int) % len(colours)

    return join(whole.where(lambda *p, i=i: gore(*p) == i).coloured(colour) for i, colour in enumerate(colours))


def roughened(mesh: Mesh, amount: float, seed: int, crease: float = 180) -> Mesh:
    """Shifts every corner by up to `amount`, alike for the vertices that share it."""
    waves = np.random.default_rng(seed).uniform(-3, 3, (3, 3))
    return mesh.warped(lambda *p: (np.array(p) + amount * np.sin(waves @ np.array(p) + seed)), crease)


def puff(radius: float, colour, seed: int, sides: int = 7, squash: float = 0.85) -> Mesh:
    """A ball of leaves, sunlit on top."""
    ball = roughened(_ball(radius, seed, sides, squash), radius * 0.07, seed)
    return ball.graded(darker(colour, 0.3), lighter(colour, 0.14))


def crown(radius: float, colour, seed: int, sides: int = 7, squash: float = 0.85) -> Mesh:
    """A tree's ball of leaves. Its upper rows are shaded apart, as a lid that faces the sky, so that fallen snow lies
    on it as a layer with an edge that the road below can see, and not as a blush that fades down the sides."""
    smooth = _ball(radius, seed, sides, squash)
    on_top = smooth.positions[smooth.triangles][..., 1].min(axis=1) > radius * squash * LID_RIM
    leaves = puff(radius, colour, seed, sides, squash)  # roughening keeps the triangles in their order
    lid = leaves.where(lambda *_: on_top).smoothed()
    return join(replace(lid, normals=unit(lid.normals + (0, LID_LEAN, 0))), leaves.where(lambda *_: ~on_top))


def _ball(radius: float, seed: int, sides: int, squash: float) -> Mesh:
    return sphere(radius, sides, rows=sides // 2 + 1).turned(y=seed * 47).scaled(1, squash, 1)


def leafy_tree(height: float, leaves, seed: int, bark="#7A5233") -> Mesh:
    size = height * 0.33
    head = crown(size, leaves, seed, sides=8).moved(y=height - size * 0.85)
    boughs = (
        crown(size * 0.66, leaves, seed + i, sides=6)
        .moved(size * 0.8, height * (0.5 + 0.07 * i))
        .turned(y=seed * 70 + 160 * i)
        for i in range(2)
    )
    return join(post(height * 0.06, height * 0.55, bark, sides=5, taper=0.6), head, boughs)


def distant_tree(height: float, leaves, seed: int) -> Mesh:
    head = crown(height * 0.42, leaves, seed, sides=6, squash=1).moved(y=height * 0.58)
    return post(height * 0.06, height * 0.3, "#6B482E", sides=3) + head


def conifer(height: float, needles, tiers: int, sides: int = 7, snow=None) -> Mesh:
    parts = [post(height * 0.04, height * 0.25, "#6B482E")]
    for tier in range(tiers):
        share = tier / tiers
        radius, foot = height * 0.29 * (1 - 0.72 * share), height * (0.14 + 0.72 * share)
        top = min(foot + height * 1.4 / tiers, height * 1.05)
        skirt = lathe([(0, top), (radius, foot)], sides, 180).graded(needles, lighter(needles, 0.2))
        if snow:
            skirt += _snow_cap(radius, foot, top, sides, snow)
        underside = lathe([(radius, foot), (0, foot + 0.3)], sides).coloured(darker(needles, 0.55))
        parts.append((skirt + _facing_down(underside)).turned(y=tier * 25))
    return join(parts)


def rock(size: float, colour, seed: int, top=None, squash: float = 0.7) -> Mesh:
    stone = roughened(sphere(size, 6, rows=3).scaled(1, squash, 1.2), size * 0.16, seed, crease=1).turned(y=seed * 61)
    return stone.moved(y=size * squash * 0.3).graded(darker(colour, 0.4), top or lighter(colour, 0.15))


def rocks(size: float, colour, seed: int, top=None) -> Mesh:
    return rock(size, colour, seed, top) + rock(size * 0.55, colour, seed + 1, top).moved(size * 0.3, 0, size * 1.3)


def on_road_side(face: Mesh) -> Mesh:
    """Turns a quad or polygon to look towards the road."""
    return face.turned(y=-90)


def pane(width: float, height: float, colour) -> Mesh:
    """A flat patch that looks towards the road."""
    return on_road_side(quad(width, height)).coloured(colour)


def two_sided(face: Mesh) -> Mesh:
    """Thin enough for the sun to shine through: the back is lit as the front is."""
    front = replace(face, normals=face.normals * np.where(face.normals[:, 1:2] < -0.1, -1, 1))
    back = front.flipped()
    return front + replace(back, normals=np.where(front.normals[:, 1:2] > 0.1, front.normals, back.normals))


def roof(span: float, rise: float, length: float, colour, thickness: float = 0.3) -> Mesh:
    """Pitched, with its gable towards the road and its eaves at y = 0."""
    half = span / 2
    outline = [(-half, 0), (0, rise), (half, 0), (half, thickness), (0, rise + thickness * 1.3), (-half, thickness)]
    return extrude(outline, length, crease=1).turned(y=90).graded(darker(colour, 0.12), lighter(colour, 0.08))


def house(width: float, height: float, depth: float, walls, tiles, door="#5B3A24", glass="#FFE08A") -> Mesh:
    half, rise, front = width / 2, width * 0.42, depth / 2 + 0.04
    outline = [(-half, -ROOT_DEPTH), (half, -ROOT_DEPTH), (half, height), (0, height + rise), (-half, height)]
    body = extrude(outline, depth, crease=1).turned(y=90).graded(darker(walls, 0.2), walls)
    window = pane(width * 0.2, width * 0.2, "#FFFFFF") + pane(width * 0.15, width * 0.15, glass).moved(x=0.04)
    side_windows = (
        window.turned(y=90 * side).moved(depth * along, height * 0.55, -side * (half + 0.04))
        for side in (-1, 1)
        for along in (-0.24, 0.24)
    )
    return join(
        body,
        roof(width * 1.24, rise * 1.24, depth * 1.18, tiles, width * 0.06).moved(y=height - rise * 0.24),
        pane(width * 0.22, height * 0.9, door).moved(front, height * 0.28),
        (
            window.moved(front, y, z).ringed(2)
            for y, z in ((height * 0.55, -half * 0.6), (height * 0.55, half * 0.6), (height + rise * 0.35, 0))
        ),
        side_windows,
    )


def hills(heights, stops, seed: int, sides: int = 72, variety: float = 0.05) -> Mesh:
    """A ring of high ground that hides the edge of the terrain. `heights` has (radius, lowest, highest) for each row,
    from the inside out; `stops` has (height, colour). Each facet's brightness strays by up to `variety`."""
    random = np.random.default_rng(seed)
    rows = []
    for radius, lowest, highest in reversed(heights):
        angles = (np.arange(sides) + random.uniform(-0.3, 0.3, sides)) * 2 * np.pi / sides
        swell = sum(np.sin(angles * k + random.uniform(0, 7)) * random.uniform(0.5, 1) for k in (3, 5, 8, 13, 19))
        y = np.interp(swell, (swell.min(), swell.max()), (lowest, highest))
        ring = np.column_stack([radius * np.sin(angles), y, radius * np.cos(angles)])
        rows.append(np.concatenate([ring, ring[:1]]))
    land = sheet(rows)
    corners = land.positions[land.triangles]
    levels, colours = [level for level, _ in stops], np.array([rgba(colour) for _, colour in stops])
    paint = np.column_stack([np.interp(corners[..., 1].mean(axis=1), levels, channel) for channel in colours.T[:3]])
    paint *= 1 + random.uniform(-variety, variety, (len(paint), 1))
    normals = np.repeat(unit(land.face_areas()), 3, axis=0)
    indices = np.arange(corners.size // 3).reshape(-1, 3)
    return Mesh(
        corners.reshape(-1, 3), normals, np.zeros((indices.size, 2)), rgba(np.repeat(paint, 3, axis=0)), indices
    )


def wooded(land: Mesh, count: int, colours, seed: int, height: float = 16, below: float = 45) -> Mesh:
    """Adds trees, too far off to need more than a pyramid each, to the slopes that face the circuit."""
    random = np.random.default_rng(seed)
    corners = land.positions[land.triangles]
    middles = corners.mean(axis=1)
    slopes = corners[(middles[:, 1] > 9) & (middles[:, 1] < below) & (np.hypot(middles[:, 0], middles[:, 2]) < 345)]
    spire = lathe([(0, height), (height * 0.3, -1)], 4, 180)
    trees = []
    for facet in random.choice(slopes, count // 3):
        colour = random.choice(colours)
        tree = spire.graded(darker(colour, 0.2), lighter(colour, 0.1))
        trees += [
            tree.scaled(random.uniform(0.7, 1.2)).moved(*share @ facet) for share in random.dirichlet((1, 1, 1), 3)
        ]
    return join(land, trees)


def _snow_cap(radius: float, foot: float, top: float, sides: int, colour) -> Mesh:
    """Lies on a cone, and hangs down its ribs."""
    cap = lathe([(0, top + 0.12), (radius, foot)], sides * 2, 180)

    def scalloped(x, y, z):
        between_ribs = np.rint(np.arctan2(x, -z) * sides / np.pi) % 2
        reach = np.where(between_ribs, 0.6, 0.88)
        return x * reach * 1.05, top + 0.12 + (y - top - 0.12) * reach, z * reach * 1.05

    return cap.warped(scalloped, 180).coloured(colour)


def _facing_down(mesh: Mesh) -> Mesh:
    return mesh if mesh.face_areas()[:, 1].sum() < 0 else mesh.flipped()
