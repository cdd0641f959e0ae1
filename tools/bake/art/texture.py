"""Pictures for X.texture.py programs, painted with numpy or drawn as SVG. Row 0 is the top."""

import io
import subprocess

import numpy as np
from PIL import Image

from art import job
from art.colour import rgba


def emit_texture(picture, name: str | None = None) -> None:
    """Writes a PNG of anything that `to_image` takes."""
    job.emit(encode_png(picture), ".png", name)


def to_image(picture) -> Image.Image:
    """Takes SVG text, a PIL image, or an array of rows (grey, RGB or RGBA; floats from 0 to 1, or bytes)."""
    if isinstance(picture, Image.Image):
        return picture
    if isinstance(picture, str):
        drawn = subprocess.run(["rsvg-convert"], input=picture.encode(), capture_output=True)
        if drawn.returncode != 0:
            raise ValueError(drawn.stderr.decode().strip())
        return Image.open(io.BytesIO(drawn.stdout))
    if picture.dtype != np.uint8:
        picture = np.rint(np.clip(picture, 0, 1) * 255).astype(np.uint8)
    return Image.fromarray(picture)


def compact(picture) -> Image.Image:
    """In its best 256 colours: a third of the size on disk, and no different to the eye in flat or small art."""
    return to_image(picture).quantize(method=Image.Quantize.LIBIMAGEQUANT)


def to_pixels(picture) -> np.ndarray:
    """Rows of RGBA floats from 0 to 1."""
    return np.asarray(to_image(picture).convert("RGBA")) / 255


def encode_png(picture) -> bytes:
    file = io.BytesIO()
    to_image(picture).save(file, "PNG")
    return file.getvalue()


def svg(width: int, height: int, *elements: str, view: tuple | None = None) -> str:
    """An SVG document of that many pixels. `view` is (left, top, width, height) in the drawing's own units."""
    box = " ".join(str(number) for number in view or (0, 0, width, height))
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{box}" '
        f'preserveAspectRatio="none" font-family="League Spartan" font-weight="900">{"".join(elements)}</svg>'
    )


def coordinates(width: int, height: int) -> tuple[np.ndarray, np.ndarray]:
    """u and v of every pixel's centre, from 0 to 1."""
    return np.meshgrid((np.arange(width) + 0.5) / width, (np.arange(height) + 0.5) / height)


def noise(width: int, height: int, cells: int | tuple[int, int], seed: int = 0, octaves: int = 1) -> np.ndarray:
    """Smooth noise from 0 to 1 that tiles, with `cells` bumps across (or across and down) in its first octave."""
    random = np.random.default_rng(seed)
    layers = [_noise_layer(width, height, np.broadcast_to(cells, 2) * 2**octave, random) for octave in range(octaves)]
    return np.average(layers, axis=0, weights=0.5 ** np.arange(octaves))


def sample(pixels: np.ndarray, u: np.ndarray, v: np.ndarray) -> np.ndarray:
    """A picture's colour at each (u, v), blended between its pixels and clamped at its edges."""
    height, width = pixels.shape[:2]
    x, y = np.clip(u * width - 0.5, 0, width - 1), np.clip(v * height - 0.5, 0, height - 1)
    left, top = x.astype(int), y.astype(int)
    right, bottom = np.minimum(left + 1, width - 1), np.minimum(top + 1, height - 1)
    upper, lower = (blend(pixels[row, left], pixels[row, right], x - left) for row in (top, bottom))
    return blend(upper, lower, y - top)


def ramp(values: np.ndarray, *stops: tuple[float, object]) -> np.ndarray:
    """Colours each value by a gradient of (value, colour) stops in rising order."""
    places = [place for place, _ in stops]
    channels = np.array([rgba(colour) for _, colour in stops]).T
    return np.stack([np.interp(values, places, channel) for channel in channels], axis=-1)


def blend(under, over, mask: np.ndarray) -> np.ndarray:
    """`over` where the mask is 1 and `under` where it is 0; each is a colour or an array of pixels."""
    mask = np.clip(mask, 0, 1)[..., None]
    return rgba(under) * (1 - mask) + rgba(over) * mask


def smoothstep(start: float, end: float, values):
    t = np.clip((values - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def _noise_layer(width: int, height: int, cells: np.ndarray, random: np.random.Generator) -> np.ndarray:
    layer = random.random((cells[1], cells[0]))
    for size in (height, width):
        place = np.arange(size) * len(layer) / size
        cell = place.astype(int)
        t = smoothstep(0, 1, place - cell)[:, None]
        layer = (layer[cell] * (1 - t) + layer[(cell + 1) % len(layer)] * t).T
    return layer
