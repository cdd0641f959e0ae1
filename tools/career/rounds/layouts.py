"""Lays a round's items along its circuit.

The lap is cut into stations a few seconds apart, and each gets one figure that can be read at a glance. Figures are
drawn as the driver meets them, and stretch with the karts' speed so that the fastest have the same time to steer.
"""

import math
from dataclasses import dataclass, replace

from .dice import Dice
from .model import Mode, Round, Row

CLEAR_OF_GRID = 2  # nodes, at either end of the lap
BEND = 12  # degrees of turn at a node, from which the road has an inside
LANE_WIDTH = 3.3  # metres; one kart cannot take the coins of two lanes
FORK_LENGTH = 5  # coins
SHORTEST_COIN_STEP = 0.15  # nodes
OBSTACLE_STEP = 0.12  # nodes; any nearer and their patches of ground overlap on a banked road
SOLID_OBSTACLES = ("Cone", "Barrel", "TyreStack")
PICKUPS = ("PickupSpeedBoost", "PickupRainCloud", "PickupSlowFirstPlace", "PickupOilSlick")


@dataclass(frozen=True)
class Station:
    t: float  # where its figure begins
    step: float  # nodes from one coin to the next
    side: int  # -1 or 1: the inside of its bend, or on a straight the other side from the last station's
    is_bend: bool

    def coins(self, x: float, count: int, step_x: float = 0, skip: int = 0) -> Row:
        """Positive x is towards the station's side."""
        return Row("Coin", self.side * x, self.t + skip * self.step, count, self.side * step_x, self.step)

    def single(self, item: str, x: float, skip: int = 0) -> Row:
        return Row(item, self.side * x, self.t + skip * self.step)

    def taper(self, item: str, x: float, count: int, step_x: float) -> Row:
        return Row(item, self.side * x, self.t, count, self.side * step_x, OBSTACLE_STEP)


class Lap:
    """The circuit in the direction that the round drives it."""

    def __init__(self, round_: Round, lap_seconds: float):
        self._round = round_
        self.nodes = len(round_.circuit.nodes)
        self.nodes_a_second = self.nodes / lap_seconds

    def turn_at(self, t: float) -> float:
        circuit = self._round.circuit
        return -circuit.turn_at(self.nodes - round(t)) if self._round.reverse else circuit.turn_at(round(t))

    def stations(self, seconds_apart: float, dice: Dice) -> list[Station]:
        step = max(round(0.2 * self.nodes_a_second, 2), SHORTEST_COIN_STEP)
        room = self.nodes - 2 * CLEAR_OF_GRID - 8 * step
        gaps = int(room / (seconds_apart * self.nodes_a_second))
        stations, side = [], dice.side()
        for index in range(gaps + 1):
            t = round(CLEAR_OF_GRID + 0.1 + room * index / gaps, 1)
            turn = self.turn_at(t + 3 * step)
            side = int(math.copysign(1, turn)) if abs(turn) > BEND else -side
            stations.append(Station(t, step, side, abs(turn) > BEND))
        return stations

    def straights(self, count: int) -> list[float]:
        """Where a boost has most room to run out, well apart from each other."""
        run_out = range(math.ceil(3.5 * self.nodes_a_second) + 1)
        starts = range(CLEAR_OF_GRID, self.nodes - CLEAR_OF_GRID)
        chosen = []
        for start in sorted(starts, key=lambda t: sum(self.turn_at(t + ahead) ** 2 for ahead in run_out)):
            if len(chosen) < count and all(abs(start - other) > self.nodes / (count + 2) for other in chosen):
                chosen.append(start)
        return [start + 0.1 for start in chosen]

    def forwards(self, rows: list[Row]) -> list[Row]:
        """As content wants them: for the forward direction, and never right on a node."""
        if self._round.reverse:
            rows = [replace(r, x=-r.x, t=self.nodes - r.t, step_x=-r.step_x, step_t=-r.step_t) for r in rows]
        return [replace(row, t=round(row.t + 0.005, 3)) for row in rows]


def lay_out(round_: Round, lap_seconds: float, lanes: int = 1) -> list[Row]:
    """`lanes` is how many laps it takes to fetch all the coins of a coin round."""
    lap, dice = Lap(round_, lap_seconds), Dice("layout", round_.number)
    if round_.mode is Mode.COINS:
        return lap.forwards(_coin_hunt(lap, dice, lanes))
    layout = {Mode.RACE: _race, Mode.QUALIFY: _time_trial, Mode.CLOCK: _clock_run, Mode.OBSTACLES: _obstacle_course}
    return lap.forwards(layout[round_.mode](lap, dice, round_.props))


def online_pads(round_: Round) -> list[Row]:
    """They show only to players who have fallen behind."""
    online_speed = 35  # m/s
    lap = Lap(round_, round_.circuit.metres / online_speed)
    return lap.forwards([Row("BoostPad", -3, t, 2, 6) for t in lap.straights(2)])


def _coin_trail(station: Station, dice: Dice) -> list[Row]:
    """In a bend the coins teach the line; on a straight they ask for a little steering."""
    apex = [station.coins(2, 4, 0.6), station.coins(3.8, 3, -0.5, skip=4)]
    inside = [station.coins(3, 6)]
    sweep = [station.coins(-1.5, 7, 0.6)]
    weave = [station.coins(-0.5, 4, 0.6), station.coins(1.3, 4, -0.6, skip=4)]
    return dice.pick((apex, inside) if station.is_bend else (sweep, weave))


def _coin_hunt(lap: Lap, dice: Dice, lanes: int) -> list[Row]:
    """Coins are gone once taken, so every other station forks into lanes, one for each lap."""
    stations, rows = lap.stations(3.2, dice), []
    for to_go, station in enumerate(reversed(stations)):
        if to_go % 2:
            rows += _coin_trail(station, dice)
        else:
            rows += [station.coins((lane - (lanes - 1) / 2) * LANE_WIDTH, FORK_LENGTH) for lane in range(lanes)]
    return sorted(rows, key=lambda row: row.t)


def _pads(lap: Lap, dice: Dice, props: frozenset[str], count: int) -> list[Row]:
    return [Row("TriggerPad", 2 * dice.side(), t) for t in lap.straights(count)] if "TriggerPad" in props else []


def _clear_of(pads: list[Row], stations: list[Station], lap: Lap) -> list[Station]:
    """Nobody can steer for anything just before a pad, or under its boost."""
    return [s for s in stations if all(abs(s.t - pad.t) > 2 * lap.nodes_a_second for pad in pads)]


def _race(lap: Lap, dice: Dice, props: frozenset[str]) -> list[Row]:
    pads = _pads(lap, dice, props, dice.pick((1, 1, 2)))
    pickups = [pickup for pickup in PICKUPS if pickup in props]
    rows = []
    for index, station in enumerate(_clear_of(pads, lap.stations(4.5, dice), lap)):
        if index % 2 == 0:
            rows += _coin_trail(station, dice)
        elif pickups:
            rows += [station.single(dice.pick(pickups), x, skip=2) for x in (2.5, -2.5)]
    return pads + rows


def _time_trial(lap: Lap, dice: Dice, props: frozenset[str]) -> list[Row]:
    pads = _pads(lap, dice, props, dice.pick((1, 2, 2)))
    bends = [station for station in _clear_of(pads, lap.stations(4, dice), lap) if station.is_bend]
    return pads + [row for station in bends[:3] for row in _coin_trail(station, dice)]


def _clock_run(lap: Lap, dice: Dice, props: frozenset[str]) -> list[Row]:
    """Three coins point at each clock. Every third station has another across the road, for the next lap."""
    rows = []
    for index, station in enumerate(lap.stations(5, dice)):
        rows += [station.coins(1.5, 3, 0.5), station.single("BeatTheClock", 3, skip=4)]
        if index % 3 == 1:
            rows.append(station.single("BeatTheClock", -2.5, skip=4))
    return rows


def _obstacle_course(lap: Lap, dice: Dice, props: frozenset[str]) -> list[Row]:
    """Slanting rows lead the eye to the way through, which coins mark."""
    obstacles = [obstacle for obstacle in SOLID_OBSTACLES if obstacle in props]
    figures = [_lane_closure, _gate, _island] + ([_spill] if "OilSlick" in props else [])
    first, rows = dice.pick(range(len(figures))), []
    for index, station in enumerate(lap.stations(3.8 if len(obstacles) == 1 else 3.0, dice)):
        rows += figures[(first + index) % len(figures)](station, dice.pick(obstacles))
    return rows


def _lane_closure(station: Station, obstacle: str) -> list[Row]:
    """On the inside, so that a bend has to be taken wide."""
    return [station.taper(obstacle, 7, 7, -1.15), station.coins(-3, 3, skip=3)]


def _gate(station: Station, obstacle: str) -> list[Row]:
    return [station.taper(obstacle, 7, 4, -1.25), station.taper(obstacle, -7, 4, 1.25), station.coins(0, 3, skip=1)]


def _island(station: Station, obstacle: str) -> list[Row]:
    return [station.taper(obstacle, -0.2, 4, 0), station.taper(obstacle, -1.6, 4, -1.3), station.coins(3.2, 3)]


def _spill(station: Station, obstacle: str) -> list[Row]:
    """Oil is hard to see, so something stands guard before it."""
    return [station.taper(obstacle, 5, 2, -1.5), station.single("OilSlick", 3.5, skip=2), station.coins(-1.5, 3)]
