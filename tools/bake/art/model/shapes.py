"""The shapes that models are made of. Solids are centred on the origin unless they say otherwise."""

import numpy as np

from art.model.curves import arc, circle
from art.model.mesh import DEFAULT_CREASE, Mesh, join
from art.model.space import FORWARD, perpendicular, swing, unit


def sheet(rows, crease: float = DEFAULT_CREASE) -> Mesh:
    """A surface through a grid of points, laid out like its texture: seen from the front, rows run from top to
    bottom and each row from left to right."""
    rows = np.asarray(rows, float)
    height, width, _ = rows.shape
    index = np.arange(height * width).reshape(height, width)
    corners = np.stack([index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]], axis=-1)
    uvs = np.stack(np.meshgrid(np.linspace(0, 1, width), np.linspace(0, 1, height)), axis=-1)
    return Mesh.of(rows.reshape(-1, 3), corners[..., [0, 1, 2, 0, 2, 3]].reshape(-1, 3), uvs.reshape(-1, 2), crease)


def quad(width: float, height: float) -> Mesh:
    """Upright, with its texture the right way round for someone looking along z."""
    x, y = width / 2, height / 2
    return sheet([[(-x, y, 0), (x, y, 0)], [(-x, -y, 0), (x, -y, 0)]])


def polygon(outline) -> Mesh:
    """A flat shape in x and y, convex or not, facing the same way as a quad."""
    outline = _anticlockwise(outline)
    uvs = (outline - outline.min(axis=0)) / np.ptp(outline, axis=0) * (1, -1) + (0, 1)
    return Mesh.of(np.column_stack([outline, np.zeros(len(outline))]), _clip_ears(outline), uvs).flipped()


def loft(rings, caps: bool = True, crease: float = DEFAULT_CREASE) -> Mesh:
    """A skin over closed rings of equally many points. u runs around the rings, v from the first to the last."""
    rings = np.asarray(rings, float)
    mesh = sheet(np.concatenate([rings, rings[:, :1]], axis=1), crease)
    if caps:
        mesh = join(mesh, _cap(rings[0], v=0), _cap(rings[-1][::-1], v=1)).smoothed(crease)
    arms = mesh.positions[mesh.triangles[:, 0]] - rings.mean(axis=(0, 1))
    return mesh if np.sum(arms * mesh.face_areas()) >= 0 else mesh.flipped()


def lathe(profile, sides: int = 16, crease: float = DEFAULT_CREASE) -> Mesh:
    """Spins (radius, y) points about the y axis; a radius of 0 closes an end. The seam is at the back, and a profile
    that starts at the top shows its texture the right way round."""
    angles = np.linspace(0, 2 * np.pi, sides, endpoint=False)
    rings = [np.column_stack([r * np.sin(angles), np.full(sides, y), -r * np.cos(angles)]) for r, y in profile]
    return loft(rings, caps=False, crease=crease)


def tube(path, radius, sides: int = 8, closed: bool = False, caps: bool = True) -> Mesh:
    """A round pipe along a path. `radius` is one number, or one for each point."""
    path = np.asarray(path, float)
    onward = unit(np.roll(path, -1, axis=0) - path)
    arriving = np.roll(onward, 1, axis=0)
    if not closed:
        arriving[0], onward[-1] = onward[0], arriving[-1]
    tangents = unit(arriving + onward)

    rings, side, previous = [], perpendicular(tangents[0]), tangents[0]
    for point, tangent, size in zip(path, tangents, np.broadcast_to(radius, len(path))):
        side, previous = swing(previous, tangent) @ side, tangent
        rings.append(point + circle(size, sides) @ [side, np.cross(tangent, side)])
    return loft(rings + rings[:1] if closed else rings, caps and not closed, crease=_round_crease(sides))


def extrude(outline, depth: float, bevel: float = 0.0, crease: float = DEFAULT_CREASE) -> Mesh:
    """An outline in x and y, thickened along z, its edges chamfered by `bevel`."""
    outline = _anticlockwise(outline)
    half = depth / 2
    layers = [(outline, bevel - half), (outline, half - bevel)]
    if bevel:
        face = _inset(outline, bevel)
        layers = [(face, -half), *layers, (face, half)]
    return loft([np.column_stack([points, np.full(len(points), z)]) for points, z in layers], crease=crease)


def box(width: float, height: float, depth: float) -> Mesh:
    """Every face shows the whole texture."""
    face = quad(1, 1).moved(z=-0.5)
    return join(face.ringed(4), face.turned(x=90), face.turned(x=-90)).scaled(width, height, depth)


def rounded_box(width: float, height: float, depth: float, radius: float, steps: int = 2) -> Mesh:
    """`steps` is the number of facets in a rounded edge: 1 gives 44 triangles, 2 gives 108, 3 gives 204."""
    core = np.maximum(np.array([width, height, depth]) / 2 - radius, 1e-4)
    corners = [(1, 1), (-1, 1), (-1, -1), (1, -1)]
    around = np.concatenate([arc(1, 90 * i, 90 * i + 90, steps) for i in range(4)])
    centres = np.repeat(corners, steps + 1, axis=0) * core[[0, 2]]
    rings = []
    for side, start in ((1, 90), (-1, 0)):
        for out, up in arc(radius, start, start - 90, steps):
            x, z = (centres + around * out).T
            rings.append(np.column_stack([x, np.full(len(x), side * core[1] + up), z]))
    mesh = loft(rings, crease=180)
    # True normals keep the flat faces flat, however few facets the edges have.
    normals = unit(mesh.positions - np.clip(mesh.positions, -core, core))
    return Mesh(mesh.positions, normals, mesh.uvs, mesh.colours, mesh.triangles)


def sphere(radius: float, sides: int = 12, rows: int | None = None) -> Mesh:
    return lathe(arc(radius, 90, -90, rows or max(sides // 2, 2)), sides, crease=180)


def capsule(start, end, radius: float, sides: int = 8) -> Mesh:
    """A rod with round ends, which are centred on the two points."""
    reach = np.subtract(end, start)
    steps = max(sides // 4, 1)
    profile = [*arc(radius, 90, 0, steps, (0, np.linalg.norm(reach))), *arc(radius, 0, -90, steps)]
    return lathe(profile, sides, crease=180).aimed(reach).moved(*start)


def cylinder(radius: float, height: float, sides: int = 12, bevel: float = 0.0) -> Mesh:
    """Along y."""
    upper = [(0, height / 2), *([(radius - bevel, height / 2)] if bevel else []), (radius, height / 2 - bevel)]
    return lathe(upper + [(r, -y) for r, y in reversed(upper)], sides, _round_crease(sides))


def cone(radius: float, height: float, sides: int = 12, top_radius: float = 0.0) -> Mesh:
    """Standing on y = 0."""
    return lathe([(0, height), (top_radius, height), (radius, 0), (0, 0)], sides, _round_crease(sides))


def torus(radius: float, thickness: float, sides: int = 16, tube_sides: int = 6) -> Mesh:
    """Lying flat; `thickness` is the radius of its tube."""
    return lathe(arc(thickness, 180, -180, tube_sides, (radius, 0)), sides, crease=180)


def _round_crease(sides: int) -> float:
    """Wide enough for a thing of five sides or more to look round, and narrow enough to keep its ends sharp."""
    return float(np.clip(360 / sides + 10, DEFAULT_CREASE, 82))


def _cross(a: np.ndarray, b: np.ndarray) -> np.ndarray:
    return a[..., 0] * b[..., 1] - a[..., 1] * b[..., 0]


def _anticlockwise(outline) -> np.ndarray:
    outline = np.asarray(outline, float)
    return outline if _cross(outline, np.roll(outline, -1, axis=0)).sum() > 0 else outline[::-1]


def _inset(outline: np.ndarray, distance: float) -> np.ndarray:
    inward = unit(np.roll(outline, -1, axis=0) - outline)[:, ::-1] * (-1, 1)
    mitre = unit(inward + np.roll(inward, 1, axis=0))
    return outline + mitre * distance / np.maximum(np.sum(mitre * inward, axis=1, keepdims=True), 0.4)


def _cap(ring: np.ndarray, v: float) -> list[Mesh]:
    """The lid for a loft's first ring; none where the ring has shrunk to a point or a line."""
    centred = ring - ring.mean(axis=0)
    area = np.cross(centred, np.roll(centred, -1, axis=0)).sum(axis=0)
    if np.linalg.norm(area) < 1e-10:
        return []
    flat = (centred @ swing(area, FORWARD).T)[:, :2]
    return [Mesh.of(ring, _clip_ears(flat), np.tile([0.5, v], (len(ring), 1))).flipped()]


def _clip_ears(outline: np.ndarray) -> list[tuple[int, int, int]]:
    """Triangles that fill an anticlockwise outline, wound as it is."""
    gaps = np.linalg.norm(outline - np.roll(outline, 1, axis=0), axis=1)
    left = list(np.flatnonzero(gaps > 1e-9))

    def is_ear(corners) -> bool:
        triangle = outline[list(corners)]
        edges = np.roll(triangle, -1, axis=0) - triangle
        others = outline[[index for index in left if index not in corners]]
        covered = np.all(_cross(edges, others[:, None] - triangle) >= -1e-12, axis=1)
        return _cross(edges[0], edges[1]) > 1e-12 and not covered.any()

    triangles = []
    while len(left) > 2:
        candidates = [(left[i - 2], left[i - 1], left[i]) for i in range(len(left))]
        triangles.append(next(filter(is_ear, candidates), candidates[0]))
        left.remove(triangles[-1][1])
    return triangles
