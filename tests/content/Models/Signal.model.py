"""A white post with a red arm that points along +x, and swings round to -x."""

from art.model import Clip, Material, Node, Pose, box, emit_model

paint = Material("paint", gloss=0)
arm = box(2, 0.6, 0.6).moved(x=1, y=2).coloured("#FF0000").bound("hinge")

emit_model(
    Node("post", box(0.2, 2, 0.2).moved(y=1), paint, children=[Node("hinge", position=(0, 1.5, 0))]),
    Node("arm", arm, paint),
    Node("marker", position=(1, 2, 3), rotation=(0, 90, 0)),
    clips=[Clip.sampled("swing", 1, lambda t: {"hinge": Pose(rotation=(0, 180 * min(1, 2 * t), 0))})],
)
