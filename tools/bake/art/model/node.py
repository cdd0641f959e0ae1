"""The named objects of a model, and what their surfaces are made of."""

from __future__ import annotations

from collections.abc import Iterator, Sequence
from dataclasses import KW_ONLY, dataclass, replace

import numpy as np

from art.colour import BLACK, WHITE
from art.model.clip import Pose
from art.model.mesh import Mesh
from art.model.space import as_rotation


@dataclass(frozen=True, eq=False)
class Material:
    """The surface shows its colour times its texture times the mesh's vertex colours."""

    name: str
    colour: object = WHITE
    _: KW_ONLY
    texture: object = None  # anything that art.texture.to_image takes; stored inside the model
    gloss: float = 0.2  # 0 is chalk, 1 is lacquer
    metallic: float = 0.0  # how far reflections take the colour of the surface
    emissive: object = BLACK
    alpha: str = "opaque"  # or "mask", or "blend"
    unlit: bool = False
    double_sided: bool = False


PLAIN = Material("plain")


@dataclass(eq=False)
class Node:
    """Becomes a scene object. A mesh with bone weights is skinned to the nodes of those names, and is given in the
    model's space, around the nodes as they stand."""

    name: str
    mesh: Mesh | None = None
    material: Material = PLAIN
    _: KW_ONLY
    position: Sequence[float] = (0, 0, 0)
    rotation: object = (0, 0, 0)  # Euler angles or a matrix
    scale: float | Sequence[float] = 1
    children: Sequence[Node] = ()

    def walk(self, parent: np.ndarray = np.eye(4)) -> Iterator[tuple[Node, np.ndarray]]:
        """This node and its descendants, each with the 4 x 4 matrix from its space to the model's."""
        local = np.eye(4)
        local[:3, :3] = as_rotation(self.rotation) * self.scale
        local[:3, 3] = self.position
        placed = parent @ local
        yield self, placed
        for child in self.children:
            yield from child.walk(placed)

    def posed(self, poses: dict[str, Pose]) -> Node:
        """A copy of this tree in which the named nodes stand as their poses say."""
        changes = poses.get(self.name, Pose()).properties()
        return replace(self, children=[child.posed(poses) for child in self.children], **changes)
