"""Triangle meshes. Every operation returns a new mesh, so shapes are built in chains and reused freely."""

from __future__ import annotations

from collections.abc import Callable
from dataclasses import dataclass, field, replace

import numpy as np

from art.colour import rgba
from art.model.space import UP, as_rotation, swing, unit

DEFAULT_CREASE = 50  # degrees between two faces beyond which their edge stays sharp


@dataclass(frozen=True, eq=False)
class Mesh:
    positions: np.ndarray
    normals: np.ndarray
    uvs: np.ndarray  # (0, 0) is the texture's top left corner
    colours: np.ndarray  # sRGB and alpha
    triangles: np.ndarray  # clockwise seen from the front
    weights: dict[str, np.ndarray] = field(default_factory=dict)  # each bone's pull on every vertex

    @staticmethod
    def of(positions, triangles, uvs=None, crease: float = DEFAULT_CREASE) -> Mesh:
        """A white mesh with normals worked out, and without triangles of no area."""
        positions = np.asarray(positions, float)
        uvs = np.zeros((len(positions), 2)) if uvs is None else np.asarray(uvs, float)
        mesh = Mesh(positions, positions * 0, uvs, np.ones((len(positions), 4)), np.asarray(triangles, int))
        has_area = np.linalg.norm(mesh.face_areas(), axis=1) > 1e-12
        return replace(mesh, triangles=mesh.triangles[has_area]).smoothed(crease)

    def __add__(self, other: Mesh) -> Mesh:
        return join(self, other)

    def face_areas(self) -> np.ndarray:
        """For each triangle, a vector out of its front, as long as its area."""
        a, b, c = self.positions[self.triangles.T]
        return np.cross(b - a, c - a) / 2

    def bounds(self) -> tuple[np.ndarray, np.ndarray]:
        return self.positions.min(axis=0), self.positions.max(axis=0)

    # Placing

    def moved(self, x=0.0, y=0.0, z=0.0) -> Mesh:
        return replace(self, positions=self.positions + (x, y, z))

    def turned(self, x=0.0, y=0.0, z=0.0) -> Mesh:
        """About the origin, by Euler angles."""
        return self.transformed(as_rotation((x, y, z)))

    def aimed(self, direction) -> Mesh:
        """Turns what pointed up to point along the direction."""
        return self.transformed(swing(UP, direction))

    def scaled(self, x: float, y: float | None = None, z: float | None = None) -> Mesh:
        """By one factor, or by three."""
        return self.transformed(np.diag([x, x, x] if y is None else [x, y, z]))

    def transformed(self, matrix: np.ndarray) -> Mesh:
        return replace(
            self,
            positions=self.positions @ matrix.T,
            normals=unit(self.normals @ np.linalg.inv(matrix)),
            triangles=self.triangles if np.linalg.det(matrix) > 0 else self.triangles[:, ::-1],
        )

    def mirrored(self) -> Mesh:
        """This mesh and its mirror image across x = 0."""
        return self + self.scaled(-1, 1, 1)

    def ringed(self, count: int) -> Mesh:
        """Copies spread evenly around the y axis."""
        return join(self.turned(y=360 * i / count) for i in range(count))

    # Shaping

    def warped(self, move: Callable, crease: float = DEFAULT_CREASE) -> Mesh:
        """`move(x, y, z)` is given arrays, and returns the new x, y and z."""
        return replace(self, positions=_columns(move(*self.positions.T))).smoothed(crease)

    def flipped(self) -> Mesh:
        """Inside out."""
        return replace(self, normals=-self.normals, triangles=self.triangles[:, ::-1])

    def facing(self, direction) -> Mesh:
        """Flipped if need be: an open shape such as a dish has no inside to tell its front by."""
        return self if self.face_areas().sum(axis=0) @ direction > 0 else self.flipped()

    def where(self, keep: Callable) -> Mesh:
        """Only the triangles at whose centre `keep(x, y, z)` holds."""
        kept = self.triangles[keep(*self.positions[self.triangles].mean(axis=1).T)]
        used, triangles = np.unique(kept, return_inverse=True)
        return self._of_vertices(used, triangles.reshape(-1, 3))

    def faceted(self) -> Mesh:
        return self.smoothed(crease=1)

    def smoothed(self, crease: float = 180) -> Mesh:
        """Shares normals between the faces that meet at a point, unless they differ by more than `crease`."""
        vertices = self.triangles.ravel()
        faces = np.repeat(unit(self.face_areas()), 3, axis=0)
        corner, neighbour = _pairs_at_same_place(self.positions[vertices])
        alike = np.sum(faces[corner] * faces[neighbour], axis=1) >= np.cos(np.radians(crease)) - 1e-9
        normals = np.zeros_like(faces)
        np.add.at(normals, corner[alike], (faces * self._corner_angles()[:, None])[neighbour[alike]])
        normals = unit(normals)

        identity = np.column_stack([vertices, np.rint(normals * 1000).astype(int)])
        _, first, triangles = np.unique(identity, axis=0, return_index=True, return_inverse=True)
        return replace(self._of_vertices(vertices[first], triangles.reshape(-1, 3)), normals=normals[first])

    # Painting

    def coloured(self, colour) -> Mesh:
        """One colour, or `colour(x, y, z)` giving one for each vertex."""
        colours = rgba(colour(*self.positions.T) if callable(colour) else colour)
        return replace(self, colours=np.broadcast_to(colours, self.colours.shape))

    def graded(self, bottom, top) -> Mesh:
        """Coloured by height."""
        heights = self.positions[:, 1:2]
        t = (heights - heights.min()) / max(np.ptp(heights), 1e-9)
        return replace(self, colours=rgba(bottom) * (1 - t) + rgba(top) * t)

    def shaded(self, brightness) -> Mesh:
        """Multiplies the colours by a number, or by one for each vertex."""
        colours = self.colours.copy()
        colours[:, :3] *= np.reshape(brightness, (-1, 1))
        return replace(self, colours=colours)

    def mapped(self, project: Callable) -> Mesh:
        """`project(x, y, z)` returns u and v."""
        return replace(self, uvs=_columns(project(*self.positions.T)))

    def box_mapped(self, metres_a_tile: float = 1.0) -> Mesh:
        """Projects a tiling texture along the axis that each vertex most nearly faces."""
        x, y, z = self.positions.T / metres_a_tile
        facing = np.abs(self.normals).argmax(axis=1)
        return replace(self, uvs=_columns([np.where(facing == 0, z, x), np.where(facing == 1, -z, -y)]))

    def in_atlas(self, left: float, top: float, width: float = 0, height: float = 0) -> Mesh:
        """Squeezes the UVs into a rectangle of the texture, or onto a single point of it."""
        return replace(self, uvs=self.uvs * (width, height) + (left, top))

    # Skinning

    def bound(self, bone: str) -> Mesh:
        """Follows one node rigidly."""
        return replace(self, weights={bone: np.ones(len(self.positions))})

    def blended(self, bone: str, pull: Callable) -> Mesh:
        """Hands each vertex of a bound mesh over to another bone by `pull(x, y, z)`, from 0 to 1."""
        share = np.clip(pull(*self.positions.T), 0, 1)
        weights = {name: weight * (1 - share) for name, weight in self.weights.items()}
        return replace(self, weights=weights | {bone: weights.get(bone, 0) + share})

    def _corner_angles(self) -> np.ndarray:
        corners = self.positions[self.triangles]
        onward, back = (unit(np.roll(corners, shift, axis=1) - corners) for shift in (-1, 1))
        return np.arccos(np.clip(np.sum(onward * back, axis=2), -1, 1)).ravel()

    def _of_vertices(self, indices: np.ndarray, triangles: np.ndarray) -> Mesh:
        attributes = (values[indices] for values in (self.positions, self.normals, self.uvs, self.colours))
        return Mesh(*attributes, triangles, {bone: weight[indices] for bone, weight in self.weights.items()})


def join(*parts) -> Mesh:
    """One mesh of many; each part is a mesh or an iterable of them."""
    meshes = [mesh for part in parts for mesh in ([part] if isinstance(part, Mesh) else part)]
    starts = np.cumsum([0, *(len(mesh.positions) for mesh in meshes)])
    bones = dict.fromkeys(bone for mesh in meshes for bone in mesh.weights)
    return Mesh(
        np.concatenate([mesh.positions for mesh in meshes]),
        np.concatenate([mesh.normals for mesh in meshes]),
        np.concatenate([mesh.uvs for mesh in meshes]),
        np.concatenate([mesh.colours for mesh in meshes]),
        np.concatenate([mesh.triangles + start for mesh, start in zip(meshes, starts)]),
        {bone: np.concatenate([m.weights.get(bone, np.zeros(len(m.positions))) for m in meshes]) for bone in bones},
    )


def _columns(arrays) -> np.ndarray:
    return np.column_stack(np.broadcast_arrays(*arrays)).astype(float)


def _pairs_at_same_place(points: np.ndarray) -> tuple[np.ndarray, np.ndarray]:
    """Every ordered pair of indices whose points coincide, each index with itself included."""
    # The odd offset keeps round coordinates away from the boundaries of the welding grid.
    cells = np.floor(points * 1e5 + 0.318).astype(np.int64)
    _, place, crowd = np.unique(cells, axis=0, return_inverse=True, return_counts=True)
    place = place.ravel()
    partners = crowd[place]
    first = np.repeat(np.arange(len(points)), partners)
    rank = np.arange(len(first)) - np.repeat(np.cumsum(partners) - partners, partners)
    return first, np.argsort(place, kind="stable")[(np.cumsum(crowd) - crowd)[place[first]] + rank]
