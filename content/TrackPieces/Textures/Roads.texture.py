"""What is driven on. The track runs from left to right; on a verge, the road is at the top.

Roads are seen at a grazing angle, where the coarser direction decides how blurred a texture gets. Few pixels along the
track and many across it keep the picture sharp, and stretch the grain into streaks that show speed."""

import numpy as np

from art.colour import COIN, INK, RACE_RED, WHITE, darker
from art.texture import blend, coordinates, emit_texture, noise, ramp, smoothstep, svg

ALONG, ACROSS = 192, 512


def asphalt(dark, light, drift=None, dashed=False, paint=WHITE):
    """`drift` is the colour of what has blown in from the sides."""
    u, v = coordinates(ALONG, ACROSS)
    wear = 0.3 * noise(ALONG, ACROSS, (3, 5), 1, 3) + 0.25 * noise(ALONG, ACROSS, (2, 48), 2, 2)
    slabs = 0.045 * np.tanh(8 * np.sin(2 * np.pi * u))
    road = ramp(wear + slabs + 0.45 * noise(ALONG, ACROSS, (192, 512), 3), (0.25, dark), (0.75, light))
    if dashed:
        road = blend(road, paint, 0.85 * (np.abs(v - 0.5) < 0.0075) * (u * 2 % 1 < 0.42))
    if drift:
        edge = np.abs(v - 0.5) * 2 + 0.3 * (noise(ALONG, ACROSS, (5, 28), 4, 3) - 0.5)
        road = blend(road, drift, smoothstep(0.78, 1.05, edge) * 0.75)
    return road[..., :3]


def wet_asphalt():
    """Puddles that hold the colour of the sky, edged with darker, soaked road."""
    water = noise(ALONG, ACROSS, (4, 12), 11, 2)
    soaked = blend(asphalt("#434A64", "#56607E"), "#343B56", 0.55 * smoothstep(0.56, 0.68, water))
    return blend(soaked, "#86A6DC", 0.62 * smoothstep(0.68, 0.73, water))[..., :3]


def rubber():
    """Dark where the tyres run, and clear elsewhere; the road shows the middle half of it."""
    _, v = coordinates(64, 512)
    band = np.exp(-(((v - 0.5) / 0.062) ** 2))
    streaks = 0.6 + 0.8 * smoothstep(0.3, 0.75, noise(64, 512, (2, 110), 5, 2))
    return ramp(band * streaks, (0, "#181C2A00"), (1.4, "#181C2A78"))


def kerb(first, second):
    u, v = coordinates(32, 32)
    stripes = blend(first, second, (u > 0.5) * 1.0)
    return blend(stripes, INK, 0.22 * smoothstep(0.3, 0, v) + 0.07 * noise(32, 32, 8, 6))[..., :3]


def verge(dark, light, bands=0.12, flecks=()):
    u, v = coordinates(128, 128)
    grain = 0.45 * noise(128, 128, (6, 4), 7, 3) + 0.55 * noise(128, 128, (64, 64), 8)
    ground = ramp(grain + bands * np.tanh(6 * np.sin(2 * np.pi * u)), (0.2, dark), (0.8, light))
    for seed, colour in enumerate(flecks):
        ground = blend(ground, colour, smoothstep(0.84, 0.9, noise(128, 128, (48, 40), 20 + seed)))
    return blend(ground, darker(dark, 0.4), 0.5 * smoothstep(0.32, 0.14, v))[..., :3]


def paving(stone, band=None):
    u, v = coordinates(128, 128)
    slabs = ramp(noise(8, 4, (8, 4), 9).repeat(32, 0).repeat(16, 1), (0, darker(stone, 0.1)), (1, stone))
    slabs = blend(slabs, darker(stone, 0.3), np.maximum(u * 8 % 1 < 0.07, v * 4 % 1 < 0.05) * 1.0)
    if band:
        slabs = blend(slabs, blend(*band, ((u * 2 + v * 0.5) % 1 > 0.5) * 1.0), (v < 0.5) * 1.0)
    return slabs[..., :3]


def start_line():
    squares = (f'<rect x="{x}" y="{y}" width="1" height="1"/>' for x in range(20) for y in range(4) if (x + y) % 2)
    return svg(
        640, 128, f'<rect width="20" height="4" fill="#F4F4F4"/><g fill="{INK}">', *squares, "</g>", view=(0, 0, 20, 4)
    )


emit_texture(asphalt("#666C80", "#7B8296"), "Asphalt")
emit_texture(asphalt("#766E78", "#8C838C", drift="#E8BC7C", dashed=True, paint=COIN), "DustyAsphalt")
emit_texture(asphalt("#4A526E", "#5E6684", drift="#E8F1FE"), "FrostyAsphalt")
emit_texture(asphalt("#5C6278", "#6F768C", dashed=True), "CityAsphalt")
emit_texture(asphalt("#64626F", "#7A7785", drift="#B0803F"), "LeafyAsphalt")
emit_texture(wet_asphalt(), "WetAsphalt")
emit_texture(rubber(), "Rubber")
emit_texture(kerb(RACE_RED, WHITE), "RedKerb")
emit_texture(kerb("#2F7BFF", WHITE), "BlueKerb")
emit_texture(kerb(COIN, "#2A3350"), "YellowKerb")
emit_texture(verge("#45A838", "#72D04C", flecks=("#C8EE7A",)), "Grass")
emit_texture(verge("#DDA85E", "#F5D08C", bands=0.06, flecks=("#C2854A",)), "Sand")
emit_texture(verge("#E8CF94", "#FCEDC0", bands=0.05, flecks=(WHITE,)), "Beach")
emit_texture(verge("#CBDDF6", "#F8FBFF", bands=0.06), "Snow")
emit_texture(verge("#5A8A30", "#8AAE3C", bands=0.06, flecks=("#F58428", "#FFCE33", "#D9482F")), "Leaves")
emit_texture(paving("#CFC9C4"), "Pavement")
emit_texture(paving("#B9BFCC", band=(RACE_RED, WHITE)), "Stripes")
emit_texture(start_line(), "StartLine")
emit_texture(svg(128, 32, '<path d="M0 0H128V32H118V14H10V32H0Z" fill="#FFFFFFE0"/>'), "GridSlot")
