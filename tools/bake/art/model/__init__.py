"""Modelling for X.model.py programs, in game space: metres, x right, y up, z forward, angles in degrees."""

from art.model.clip import Clip, Pose
from art.model.curves import arc, circle, fillet, rounded_rectangle, spline, squircle, star
from art.model.gltf import emit_model
from art.model.mesh import Mesh, join
from art.model.node import Material, Node
from art.model.occlusion import occluded
from art.model.shapes import (
    box,
    capsule,
    cone,
    cylinder,
    extrude,
    lathe,
    loft,
    polygon,
    quad,
    rounded_box,
    sheet,
    sphere,
    torus,
    tube,
)
