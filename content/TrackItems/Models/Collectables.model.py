"""What a kart picks up: the coin, the clock, and a token for each powerup. All stand upright around their centre."""

from art.colour import COIN, GEM, GO, INK, PAPER, RACE_RED, SKY, darker, lighter
from art.job import content_path
from art.model import Material, Node, box, circle, cylinder, emit_model, extrude, join, lathe, polygon
from art.texture import blend, coordinates, ramp, to_pixels

BOLT = [(0.07, 0.25), (-0.15, -0.04), (-0.02, -0.04), (-0.07, -0.25), (0.15, 0.05), (0.02, 0.05)]
TOKEN_COLOURS = {"SpeedBoost": SKY, "OilSlick": GO, "RainCloud": GEM, "SlowFirstPlace": RACE_RED}


def both_faces(face):
    return face.ringed(2)


def rim(radius, inner, half_depth, well, sides):
    """A raised edge around a sunken face, lying in x and y."""
    upper = [(inner - 0.03, well), (inner, half_depth), (radius - 0.03, half_depth), (radius, half_depth - 0.04)]
    return lathe(upper + [(r, -y) for r, y in reversed(upper)], sides).turned(x=90)


def coin():
    return join(
        rim(0.45, 0.36, 0.08, 0.04, sides=14).graded("#FFA800", "#FFE45C"),
        both_faces(polygon(circle(0.36, 14)).moved(z=-0.04)).graded(COIN, "#F09A00"),
        extrude(BOLT, 0.16).coloured("#FFF3A8"),
    )


def clock():
    ticks = join(box(0.035, 0.08, 0.01).moved(y=0.29).turned(z=angle) for angle in range(0, 360, 90))
    hands = join(
        box(0.05, 0.26, 0.02).moved(y=0.1).coloured(INK),
        box(0.05, 0.2, 0.02).moved(y=0.08).turned(z=-115).coloured(RACE_RED),
    )
    face = join(polygon(circle(0.39, 14)).coloured(PAPER), ticks.coloured(INK), hands).moved(z=-0.08)
    crown = join(
        cylinder(0.05, 0.14, sides=6).moved(y=0.53).coloured("#C9D1E6"),
        cylinder(0.13, 0.11, sides=8).moved(y=0.63).coloured(RACE_RED),
    )
    case = rim(0.5, 0.39, 0.13, 0.08, sides=14).graded("#1E7FE0", lighter(SKY))
    return join(case, both_faces(face), crown, crown.scaled(0.6, 0.88, 0.6).turned(z=-45))


def token_picture(powerup, colour):
    icon = to_pixels(content_path(f"Powerups/Icons/{powerup}.svg").read_text())
    u, v = coordinates(len(icon), len(icon))
    glow = ramp((u - 0.5) ** 2 + (v - 0.5) ** 2, (0.0, PAPER), (0.22, lighter(colour, 0.55)))
    picture = blend(glow, icon, icon[..., 3])
    picture[..., 3] = 1
    return picture


def token(powerup, colour):
    face = polygon(circle(0.52, 8)).turned(z=22.5).mapped(lambda x, y, z: (0.5 + x / 0.9, 0.5 - y / 0.9))
    frame = rim(0.64, 0.52, 0.13, 0.06, sides=8).turned(z=22.5).faceted()
    picture = Material("picture", texture=token_picture(powerup, colour), unlit=True)
    return [
        Node("frame", frame.graded(darker(colour, 0.15), lighter(colour)), LACQUER),
        Node("picture", both_faces(face.moved(z=-0.06)), picture),
    ]


# Collectables glow a little, so that they stand out in shade and at night.
LACQUER = Material("lacquer", gloss=0.8, emissive="#2A2A2A")

emit_model(Node("coin", coin(), Material("gold", gloss=0.9, emissive="#5A3C00")), name="Coin")
emit_model(Node("clock", clock(), LACQUER), name="Clock")
for kind, kind_colour in TOKEN_COLOURS.items():
    emit_model(*token(kind, kind_colour), name=f"{kind}Token")
