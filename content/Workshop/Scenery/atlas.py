"""Where things lie on the one picture that all lettered, peopled and windowed scenery shares, in pixels."""

from art.model import Mesh

WIDTH, HEIGHT = 1024, 2048

ADVERTS = [(256 * (i % 4), 128 * (i // 4), 256, 128) for i in range(8)]
BANNERS = [(512 * (i % 2), 256 + 64 * (i // 2), 512, 64) for i in range(8)]
CROWDS = [(0, 512 + 64 * i, 1024, 64) for i in range(4)]
CHEQUER = (0, 768, 768, 64)
CHEVRONS = (0, 832, 256, 128)
GARAGE = (256, 832, 512, 192)
BLANK = (896, 768, 128, 256)
TOWERS = [(256 * i, 1024, 256, 640) for i in range(4)]
SHOPS = [(256 * i, 1664, 256, 384) for i in range(4)]

MARGIN = 1.5  # keeps the neighbouring cell from bleeding in


def printed(mesh: Mesh, cell) -> Mesh:
    left, top, width, height = cell
    return mesh.in_atlas(
        (left + MARGIN) / WIDTH, (top + MARGIN) / HEIGHT, (width - 2 * MARGIN) / WIDTH, (height - 2 * MARGIN) / HEIGHT
    )


def blank(mesh: Mesh) -> Mesh:
    """Shows its vertex colours alone."""
    left, top, width, height = BLANK
    return mesh.in_atlas((left + width / 2) / WIDTH, (top + height / 2) / HEIGHT)
