"""A round on its way from the plan to the database."""

from dataclasses import dataclass, field
from enum import Enum

from .content import Circuit


class Mode(Enum):
    RACE = "Conventional"
    QUALIFY = "QualifyTime"
    COINS = "CollectCoins"
    CLOCK = "BeatTheClock"
    OBSTACLES = "ObstacleCourse"
    ONLINE = "Multiplayer"
    PRACTICE = "PracticeLaps"


@dataclass(frozen=True)
class Row:
    """Items in a line. `x` is in metres right of the centre line, and `t` counts nodes."""

    item: str
    x: float
    t: float
    count: int = 1
    step_x: float = 0
    step_t: float = 0


@dataclass(frozen=True)
class Slack:
    """How much slower than a test driver a player may be for each star: 1.1 allows a tenth more time."""

    one_star: float  # against the casual driver in the class's free kart
    two_stars: float  # the same
    three_stars: float  # against the expert in the class's best kart, without upgrades


@dataclass
class Round:
    number: int
    kart_class: str
    generation: str
    mode: Mode
    circuit: Circuit
    reverse: bool = False
    sky: str = "Day"
    sign: str = ""
    name: str = ""
    description: str = ""
    karts: list[str] = field(default_factory=list)  # that may race it, weakest first
    props: frozenset[str] = frozenset()  # the kinds of item that the career has introduced
    slack: Slack | None = None
    seconds: float = 0  # about how long it should last
    rewards: list[int] = field(default_factory=list)
    opponents: int = 0
    grid_place: int = 1
    spread: float = 0
    podium: str = ""  # the colour of its backdrop
    story: dict = field(default_factory=dict)  # its entry in the plan: cup, messages and gift

    # Found by measuring.
    laps: int = 2
    rows: list[Row] = field(default_factory=list)
    difficulty: float = 0
    countdown: float = 0
    objectives: list[float] = field(default_factory=list)
