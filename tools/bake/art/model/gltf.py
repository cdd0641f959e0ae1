"""Writes models as binary glTF. glTF is right-handed, so x is negated on the way out, as the game does on loading."""

import json
import struct
from collections import defaultdict
from collections.abc import Iterable

import numpy as np

from art import job
from art.colour import to_linear
from art.model.clip import Clip, Pose
from art.model.mesh import Mesh
from art.model.node import Material, Node
from art.model.space import as_rotation, quaternion
from art.texture import encode_png

_MIRROR = np.array([-1.0, 1.0, 1.0])
_MIRROR_MATRIX = np.diag([*_MIRROR, 1.0])
_COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
_ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_BONES_A_VERTEX = 4
_UNLIT = "KHR_materials_unlit"

# For each property of a node or pose: its name in glTF, and how its value is written there.
_PROPERTIES = {
    "position": ("translation", lambda position: _MIRROR * position),
    "rotation": ("rotation", lambda rotation: quaternion(as_rotation(rotation)) * (1, -1, -1, 1)),
    "scale": ("scale", lambda scale: np.ones(3) * scale),
}


def emit_model(*nodes: Node, clips: Iterable[Clip] = (), pose: dict | None = None, name: str | None = None) -> None:
    """Writes a model whose top-level objects are `nodes`. Skins are bound to the nodes as they stand; `pose`, a Pose
    for some of them by name, is how the model rests when no clip plays."""
    job.emit(_Document(nodes, clips, pose or {}).encode(), ".glb", name)


class _Document:
    def __init__(self, roots: Iterable[Node], clips: Iterable[Clip], pose: dict[str, Pose]):
        self._lists = defaultdict(list)
        self._binary = bytearray()
        self._arrays: dict[tuple, int] = {}
        self._materials: dict[Material, int] = {}
        self._placements = dict(placed for root in roots for placed in root.walk())
        self._nodes = list(self._placements)

        for node in self._nodes:
            self._add_node(node, pose.get(node.name, Pose()))
        for clip in clips:
            self._add_clip(clip)
        self._add("scenes", {"nodes": [self._nodes.index(root) for root in roots]})

    def encode(self) -> bytes:
        header = {"asset": {"version": "2.0"}, "scene": 0}
        if self._binary:
            header["buffers"] = [{"byteLength": len(self._binary)}]
        if any(material.unlit for material in self._materials):
            header["extensionsUsed"] = [_UNLIT]
        text = json.dumps(header | self._lists, separators=(",", ":"), allow_nan=False).encode()
        chunks = [(b"JSON", text + b" " * (-len(text) % 4)), (b"BIN\0", bytes(self._binary))]
        body = b"".join(struct.pack("<I4s", len(data), kind) + data for kind, data in chunks if data)
        return struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body

    def _add(self, kind: str, entry: dict) -> int:
        self._lists[kind].append(entry)
        return len(self._lists[kind]) - 1

    def _add_bytes(self, data: bytes) -> int:
        view = {"buffer": 0, "byteOffset": len(self._binary), "byteLength": len(data)}
        self._binary += data + bytes(-len(data) % 4)
        return self._add("bufferViews", view)

    def _add_array(self, values, number_type: str = "float32", *, bounded=False, normalized=False) -> int:
        """Equal arrays are stored once: the tracks of a clip mostly share their times."""
        rows = np.asarray(values).astype(number_type).reshape(len(values), -1)
        key = (rows.tobytes(), rows.shape, number_type, bounded, normalized)
        if key in self._arrays:
            return self._arrays[key]
        accessor = {
            "bufferView": self._add_bytes(rows.tobytes()),
            "componentType": _COMPONENT_TYPES[number_type],
            "type": _ELEMENT_TYPES[rows.shape[1]],
            "count": len(rows),
        }
        if bounded:
            accessor |= {"min": rows.min(axis=0).tolist(), "max": rows.max(axis=0).tolist()}
        if normalized:
            accessor["normalized"] = True
        self._arrays[key] = self._add("accessors", accessor)
        return self._arrays[key]

    def _index_of(self, name: str) -> int:
        found = [index for index, node in enumerate(self._nodes) if node.name == name]
        if len(found) != 1:
            raise ValueError(f'a skin or clip needs exactly one node named "{name}"; the model has {len(found)}')
        return found[0]

    def _add_node(self, node: Node, pose: Pose) -> None:
        entry = {"name": node.name}
        resting = vars(node) | pose.properties()
        for property_name, (key, convert) in _PROPERTIES.items():
            entry[key] = convert(resting[property_name]).tolist()
        if node.children:
            entry["children"] = [self._nodes.index(child) for child in node.children]
        if node.mesh:
            entry["mesh"] = self._add_mesh(node.name, node.mesh, node.material)
            if node.mesh.weights:
                entry["skin"] = self._add_skin(node.mesh.weights)
        self._add("nodes", entry)

    def _add_mesh(self, name: str, mesh: Mesh, material: Material) -> int:
        attributes = {
            "POSITION": self._add_array(mesh.positions * _MIRROR, bounded=True),
            "NORMAL": self._add_array(mesh.normals * _MIRROR),
            "TEXCOORD_0": self._add_array(mesh.uvs),
            "COLOR_0": self._add_array(np.rint(to_linear(mesh.colours) * 0xFFFF), "uint16", normalized=True),
        }
        if mesh.weights:
            joints, weights = _strongest_bones(name, mesh)
            attributes |= {"JOINTS_0": self._add_array(joints, "uint8"), "WEIGHTS_0": self._add_array(weights)}
        index_type = "uint16" if len(mesh.positions) < 0xFFFF else "uint32"
        indices = self._add_array(mesh.triangles[:, ::-1].ravel(), index_type)
        if material not in self._materials:
            self._materials[material] = self._add_material(material)
        primitive = {"attributes": attributes, "indices": indices, "material": self._materials[material]}
        return self._add("meshes", {"name": name, "primitives": [primitive]})

    def _add_material(self, material: Material) -> int:
        surface = {
            "baseColorFactor": to_linear(material.colour).tolist(),
            "metallicFactor": material.metallic,
            "roughnessFactor": 1.0 - material.gloss,
        }
        if material.texture is not None:
            image = {"bufferView": self._add_bytes(encode_png(material.texture)), "mimeType": "image/png"}
            surface["baseColorTexture"] = {"index": self._add("textures", {"source": self._add("images", image)})}
        entry = {
            "name": material.name,
            "pbrMetallicRoughness": surface,
            "emissiveFactor": to_linear(material.emissive)[:3].tolist(),
            "alphaMode": material.alpha.upper(),
            "doubleSided": material.double_sided,
        }
        return self._add("materials", entry | ({"extensions": {_UNLIT: {}}} if material.unlit else {}))

    def _add_skin(self, bones: Iterable[str]) -> int:
        joints = [self._index_of(bone) for bone in bones]
        placements = [_MIRROR_MATRIX @ self._placements[self._nodes[joint]] @ _MIRROR_MATRIX for joint in joints]
        by_column = [np.linalg.inv(placement).T for placement in placements]
        return self._add("skins", {"joints": joints, "inverseBindMatrices": self._add_array(by_column)})

    def _add_clip(self, clip: Clip) -> None:
        channels, samplers = [], []
        for (node, property_name), keys in clip.tracks.items():
            path, convert = _PROPERTIES[property_name]
            times = np.array(sorted(keys))
            values = np.array([convert(keys[time]) for time in times])
            if property_name == "rotation":
                values = _without_sign_flips(values)
            if len(values) > 2 and np.allclose(values, values[0], atol=1e-6):
                times, values = times[[0, -1]], values[[0, -1]]
            channels.append({"sampler": len(samplers), "target": {"node": self._index_of(node), "path": path}})
            samplers.append({"input": self._add_array(times, bounded=True), "output": self._add_array(values)})
        entry = {"name": clip.name, "channels": channels, "samplers": samplers, "extras": {"loop": clip.loops}}
        self._add("animations", entry)


def _strongest_bones(name: str, mesh: Mesh) -> tuple[np.ndarray, np.ndarray]:
    pulls = np.pad(np.column_stack(list(mesh.weights.values())), ((0, 0), (0, _BONES_A_VERTEX)))
    joints = np.argsort(-pulls, axis=1, kind="stable")[:, :_BONES_A_VERTEX]
    weights = np.take_along_axis(pulls, joints, axis=1)
    if not weights[:, 0].all():
        raise ValueError(f'part of the skinned mesh "{name}" follows no bone; bind every piece of it')
    return np.where(weights > 0, joints, 0), weights / weights.sum(axis=1, keepdims=True)


def _without_sign_flips(quaternions: np.ndarray) -> np.ndarray:
    """q and -q are the same rotation, but only neighbours of like sign blend the short way."""
    flips = np.where(np.sum(quaternions[1:] * quaternions[:-1], axis=1) < 0, -1, 1)
    return quaternions * np.cumprod([1, *flips])[:, None]
