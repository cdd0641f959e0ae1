"""What the career needs to know of the game's content."""

import json
import math
import re
from dataclasses import dataclass
from pathlib import Path


class CareerError(Exception):
    """The plan asks for something that cannot be had."""


def read_json(file: Path):
    """Content may have comments."""
    try:
        return json.loads(re.sub(r'("(?:[^"\\]|\\.)*")|//.*', lambda found: found[1] or "", file.read_text()))
    except (OSError, json.JSONDecodeError) as error:
        raise CareerError(f"{file}: {error}") from error


@dataclass(frozen=True)
class Circuit:
    name: str
    land: str
    grade: int  # 1 is flat out for a newcomer, 5 is technical
    nodes: tuple[tuple[float, float], ...]  # x and z, in the forward direction

    @staticmethod
    def load(content: Path, name: str, land: str, grade: int) -> "Circuit":
        nodes = read_json(content / "Tracks" / f"{name}.json")["components"]["RaceTrack"]["centreSpline"]["nodes"]
        return Circuit(name, land, grade, tuple((node["pos"][0], node["pos"][2]) for node in nodes))

    @property
    def metres(self) -> float:
        return sum(math.dist(self.nodes[i - 1], node) for i, node in enumerate(self.nodes))

    def turn_at(self, node: int) -> float:
        """In degrees, positive to the right."""
        before, here, after = (self.nodes[(node + step) % len(self.nodes)] for step in (-1, 0, 1))
        arriving = math.atan2(here[0] - before[0], here[1] - before[1])
        leaving = math.atan2(after[0] - here[0], after[1] - here[1])
        return math.degrees(math.remainder(leaving - arriving, math.tau))


GENERATIONS = ("Vintage", "Sprint", "Super")  # slowest first


def online_karts(content: Path) -> tuple[str, str]:
    """The save keys of the slowest kart that a player can bring online and of the fastest. Online every kart's upgrades
    are squeezed in between those of the catalogue's first kart, new, and of its last, fully upgraded."""
    catalogue = content / "Catalogue" / "Karts"
    first = read_json(catalogue / f"{GENERATIONS[0]}.json")["items"][0]
    last = read_json(catalogue / f"{GENERATIONS[-1]}.json")["items"][-1]
    return first["saveKey"], last["saveKey"]


def karts_of(content: Path, generation: str, kart_class: str) -> list[str]:
    """Their save keys, weakest first."""
    raced_in = "International" if kart_class == "WorldChampionship" else kart_class
    karts = read_json(content / "Catalogue" / "Karts" / f"{generation}.json")["items"]
    return [kart["saveKey"] for kart in karts if kart["kartClass"] == raced_in]
