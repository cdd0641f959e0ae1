"""Studio photographs of models, for icons."""

from collections.abc import Iterator, Sequence
from dataclasses import replace

import numpy as np
from PIL import Image, ImageFilter

from art.colour import INK, rgba
from art.model import Material, Mesh, Node, Pose
from art.model.space import euler, unit
from art.texture import blend, compact, sample, smoothstep, to_image, to_pixels

_OVERSAMPLING = 2
_TO_LIGHT = unit([-0.45, 0.75, -0.6])
_TO_HIGHLIGHT = unit(_TO_LIGHT + (0, 0, -1))
_SUNLIGHT = 1.04  # on what faces the light
_SKYLIGHT = (0.58, 0.6, 0.74)  # in the shade, which the sky lights bluish


class Portrait:
    """One framing of a model, without perspective, that can be printed with different textures. At yaw 0 the camera
    is behind the model and at 180 in front; `margin` is the share of the picture left empty on each side."""

    def __init__(self, *roots: Node, pose: dict | None = None, size=256, yaw=215.0, pitch=15.0, margin=0.05):
        self._materials, meshes = zip(*_posed_meshes(roots, pose or {}))
        meshes = [mesh.transformed(euler(pitch, yaw).T) for mesh in meshes]
        self._size = size

        pixels = size * _OVERSAMPLING
        self._depth = np.full((pixels, pixels), np.inf)
        self._owner = np.full((pixels, pixels), -1)
        self._surface = np.zeros((pixels, pixels, 9))  # normal, UV, colour

        points = np.concatenate([mesh.positions for mesh in meshes])
        centre = (points.min(axis=0) + points.max(axis=0)) / 2
        zoom = pixels * (1 - 2 * margin) / np.ptp(points[:, :2], axis=0).max()
        for owner, mesh in enumerate(meshes):
            on_screen = (mesh.positions - centre) * (zoom, -zoom, 1) + (pixels / 2, pixels / 2, 0)
            surface = np.column_stack([mesh.normals, mesh.uvs, mesh.colours])
            for triangle in mesh.triangles[mesh.face_areas()[:, 2] < -1e-10]:
                self._fill(on_screen[triangle], surface[triangle], owner)

    def picture(self, **textures) -> Image.Image:
        """Each keyword names a material and gives it another texture."""
        pixels = np.zeros((*self._owner.shape, 4))
        for owner, material in enumerate(self._materials):
            covered = self._owner == owner
            normals, uvs, colours = np.split(self._surface[covered], [3, 5], axis=1)
            texture = textures.get(material.name, material.texture)
            if texture is not None:
                colours = colours * sample(to_pixels(texture), *uvs.T)
            pixels[covered] = rgba(_lit((colours * rgba(material.colour))[:, :3], unit(normals), material.gloss))
        return to_image(pixels).resize((self._size, self._size), Image.LANCZOS)

    def _fill(self, corners: np.ndarray, surface: np.ndarray, owner: int) -> None:
        (left, top, _), (right, bottom, _) = np.clip([corners.min(0), corners.max(0) + 1], 0, len(self._depth))
        y, x = np.mgrid[int(top) : int(bottom), int(left) : int(right)].reshape(2, -1)
        to_shares = np.linalg.inv(np.column_stack([corners[:, :2], np.ones(3)]))
        shares = np.column_stack([x + 0.5, y + 0.5, np.ones(len(x))]) @ to_shares
        depth = shares @ corners[:, 2]
        seen = (shares >= -1e-9).all(axis=1) & (depth < self._depth[y, x])
        at = y[seen], x[seen]
        self._depth[at], self._owner[at], self._surface[at] = depth[seen], owner, shares[seen] @ surface


def outlined(picture: Image.Image, width: float = 6, colour=INK) -> Image.Image:
    """A finished icon, with a border about `width` pixels wide around whatever is opaque."""
    spread = np.asarray(picture.getchannel("A").filter(ImageFilter.GaussianBlur(width / 1.5))) / 255
    border = to_image(blend(rgba(colour) * (1, 1, 1, 0), colour, smoothstep(0.04, 0.09, spread)))
    return compact(Image.alpha_composite(border, picture))


def _posed_meshes(roots: Sequence[Node], pose: dict[str, Pose]) -> Iterator[tuple[Material, Mesh]]:
    at_rest = {node.name: placement for root in roots for node, placement in root.walk()}
    posed = [placed for root in roots for placed in root.posed(pose).walk()]
    moves = {node.name: placement @ np.linalg.inv(at_rest[node.name]) for node, placement in posed}
    for node, placement in posed:
        if node.mesh:
            yield node.material, _skinned(node.mesh, moves) if node.mesh.weights else _placed(node.mesh, placement)


def _skinned(mesh: Mesh, moves: dict[str, np.ndarray]) -> Mesh:
    pulls = [(weight[:, None], _placed(mesh, moves[bone])) for bone, weight in mesh.weights.items()]
    positions = sum(weight * moved.positions for weight, moved in pulls)
    return replace(mesh, positions=positions, normals=sum(weight * moved.normals for weight, moved in pulls))


def _placed(mesh: Mesh, placement: np.ndarray) -> Mesh:
    return mesh.transformed(placement[:3, :3]).moved(*placement[:3, 3])


def _lit(colours: np.ndarray, normals: np.ndarray, gloss: float) -> np.ndarray:
    daylight = smoothstep(-0.5, 0.9, normals @ _TO_LIGHT)[:, None]
    lit = colours * ((1 - daylight) * _SKYLIGHT + daylight * _SUNLIGHT)
    highlight = smoothstep(0.965, 0.985, normals @ _TO_HIGHLIGHT) * 0.6
    rim = (1 + normals[:, 2]) ** 3 * 0.3
    return lit + (1 - lit) * ((highlight + rim) * gloss)[:, None]
