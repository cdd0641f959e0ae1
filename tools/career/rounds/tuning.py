"""Finds a round's laps, items, objectives and opponents' pace by having the test drivers race it."""

import math
from dataclasses import replace

from .content import CareerError
from .layouts import lay_out
from .model import Mode, Round
from .stopwatch import Stopwatch

SHORTEST_RACE = 49  # seconds without upgrades, which leaves 45 with all of them
SHORTEST_ONLINE = 48  # seconds for the first home in the fastest kart; players who draft each other beat the bots
LONGEST_RACE = 150  # seconds
NO_HURRY = 280  # seconds on the clock of a draft
IDLE_MARGIN = 0.88  # of the time that a kart takes with nobody steering, which must earn nothing

COIN_SHARES = (0.35, 0.7, 0.9)  # of the coins on the circuit, for each star
SPARE_COINS = 2  # that the expert may miss
CASUAL_COIN_SHARE = 0.6  # for one star; its haul varies far more than its lap times
SPARE_LAPS = 0.5  # on the clock, to go back for what was missed
MOST_LANES = 4
DIAL_GAP = 0.08  # of the countdown between two objectives, or their stars overlap on the dial

TRAFFIC = 0.012  # more slack for a win, since no two races through a pack go alike
RACE_SLACK_SHARE = 0.35  # of the one-star slack; all of it would string the field out
PACE_TOLERANCE = 0.02
MOST_TRIALS = 8

# A bot at difficulty 0 has this share of its full drive, and each point of difficulty adds the next, up to the
# whole of it at 100.
EASIEST_DRIVE_SHARE = 0.6
DRIVE_A_POINT = 0.004


def tune(round_: Round, stopwatch: Stopwatch) -> str:
    """Fills in the round, and returns a line about what was measured."""
    empty = replace(round_, mode=Mode.PRACTICE, opponents=0, grid_place=1, laps=2)
    lap_seconds = stopwatch.expert(empty)["lapTimes"][-1]
    if round_.mode is Mode.COINS:
        return _tune_coin_hunt(round_, stopwatch, lap_seconds)

    round_.rows = lay_out(round_, lap_seconds)
    round_.laps = max(round(round_.seconds / lap_seconds), 2)
    round_.countdown = NO_HURRY if round_.mode is Mode.CLOCK else 0
    solo = replace(round_, opponents=0, grid_place=1)
    while (expert := stopwatch.expert(solo))["raceTime"] < SHORTEST_RACE:
        round_.laps = solo.laps = solo.laps + 1

    if round_.mode is Mode.RACE:
        return _tune_field(round_, stopwatch)
    return _tune_times(round_, stopwatch, expert["raceTime"])


def tune_online(round_: Round, stopwatch: Stopwatch) -> str:
    """Online any kart may meet any other, so the fastest there is sets the laps, beginning with the plan's, and the
    slowest must still finish in time."""
    while (first_home := _first_home(fastest := stopwatch.online(round_, "expert", fastest=True))) < SHORTEST_ONLINE:
        round_.laps += 1
    slowest = stopwatch.online(round_, "casual", fastest=False)
    for race, kart in ((fastest, "fastest"), (slowest, "slowest")):
        if race["botRedrops"] or race["warnings"]:
            raise CareerError(f"in the {kart} kart: {race['botRedrops']} bot re-drops, {race['warnings']} warnings")
    if not slowest["finished"] or slowest["raceTime"] > LONGEST_RACE:
        raise CareerError(f"the casual driver in the slowest kart is still racing after {slowest['raceTime']:.1f} s")
    return (
        f"{round_.laps} laps, first home {first_home:.1f} s, expert in the fastest kart {fastest['raceTime']:.1f} s, "
        f"casual in the slowest {slowest['raceTime']:.1f} s"
    )


def _first_home(race: dict) -> float:
    if not race["finished"]:
        raise CareerError(f"the expert never finished; it gave up after {race['raceTime']:.1f} s")
    return min(race["raceTime"], *race["botRaceTimes"])


def _to_half_seconds(seconds: float) -> float:
    return math.ceil(seconds * 2) / 2


def _tune_times(round_: Round, stopwatch: Stopwatch, expert: float) -> str:
    casual, idle = stopwatch.casual(round_)["raceTime"], stopwatch.idle(round_)["raceTime"]
    three = _to_half_seconds(expert * round_.slack.three_stars)
    two = _to_half_seconds(max(casual * round_.slack.two_stars, three * 1.03))
    one = math.ceil(min(max(casual * round_.slack.one_star, two * 1.06), idle * IDLE_MARGIN))
    round_.objectives = [one, two, three]
    if round_.mode is Mode.CLOCK:
        round_.countdown = math.ceil(max(one + 1, (three + 1) / (1 - 2 * DIAL_GAP)))
        gap, most_left = round_.countdown * DIAL_GAP, round_.countdown - three
        round_.objectives = [1, _to_half_seconds(min(max(round_.countdown - two, 1 + gap), most_left - gap)), most_left]
    if not three < two < one or one < casual:
        raise CareerError(f"no objectives fit expert {expert}, casual {casual} and idle {idle}")
    return f"{round_.laps} laps, expert {expert:.1f} s, casual {casual:.1f} s, idle {idle:.1f} s"


def _tune_coin_hunt(round_: Round, stopwatch: Stopwatch, lap_seconds: float) -> str:
    """The round ends with the third star's coin, so lanes are added until fetching that takes long enough."""
    round_.countdown, round_.objectives = NO_HURRY, [1000] * 3
    for lanes in range(max(math.ceil(SHORTEST_RACE / lap_seconds), 2), MOST_LANES + 1):
        round_.rows, round_.laps = lay_out(round_, lap_seconds, lanes), lanes + 2
        total = sum(row.count for row in round_.rows)
        expert = stopwatch.expert(round_)["coinTimes"]
        early = sum(seconds < SHORTEST_RACE for seconds in expert)
        three = max(min(round(total * COIN_SHARES[2]), len(expert) - SPARE_COINS), early + 1)
        if three + SPARE_COINS <= len(expert):
            break
    else:
        raise CareerError(f"{round_.circuit.name} is too short for a coin round")

    round_.countdown = math.ceil(expert[three + SPARE_COINS - 1] * round_.slack.three_stars + SPARE_LAPS * lap_seconds)
    casual = len(stopwatch.casual(round_)["coinTimes"])
    one = min(round(total * COIN_SHARES[0]), round(casual * CASUAL_COIN_SHARE))
    round_.objectives = [one, round(three * COIN_SHARES[1] / COIN_SHARES[2]), three]
    return f"{total} coins, expert {three} in {expert[three - 1]:.1f} s, casual {casual} in {round_.countdown} s"


def _drive_of(difficulty: float) -> float:
    """A bot's share of its full drive, as the game has it. Lap times go about inversely with it."""
    return EASIEST_DRIVE_SHARE + DRIVE_A_POINT * difficulty


def _difficulty_for(drive: float) -> float:
    return min(max(round((drive - EASIEST_DRIVE_SHARE) / DRIVE_A_POINT), 1), 100)


def _tune_field(round_: Round, stopwatch: Stopwatch) -> str:
    """The fastest field that the expert still beats, and in which the casual driver still earns a star."""
    round_.difficulty = 50
    too_fast, verdicts = 101, {}
    for _ in range(MOST_TRIALS):
        excess, verdict = _try_field(round_, stopwatch)
        if excess <= 1 or round_.difficulty == 1:
            verdicts[round_.difficulty] = verdict
        else:
            too_fast = round_.difficulty
        wanted = _difficulty_for(_drive_of(round_.difficulty) / (excess + PACE_TOLERANCE / 2))
        round_.difficulty = max(min(wanted, too_fast - 1), 1)
        if verdicts and (1 - PACE_TOLERANCE <= excess <= 1 or round_.difficulty <= max(verdicts)):
            break
    if not verdicts:
        raise CareerError("no field is slow enough")
    round_.difficulty = max(verdicts)
    return verdicts[round_.difficulty]


def _try_field(round_: Round, stopwatch: Stopwatch) -> tuple[float, str]:
    """By what factor the bots are too fast, and a line about the races."""
    expert = stopwatch.expert(round_)
    winner, *_, last = expert["botRaceTimes"]
    excess = expert["raceTime"] * (round_.slack.three_stars + TRAFFIC) / winner
    if excess > 1 and round_.difficulty > 1:
        return excess, ""

    casual = stopwatch.casual(round_)
    to_beat = casual["botRaceTimes"][round_.objectives[0] - 1]
    excess = max(excess, casual["raceTime"] * (1 + (round_.slack.one_star - 1) * RACE_SLACK_SHARE) / to_beat)
    return excess, (
        f"{round_.laps} laps, expert {expert['raceTime']:.1f} s, casual {casual['raceTime']:.1f} s, "
        f"{round_.opponents} bots at {round_.difficulty}: {winner:.1f} to {last:.1f} s"
    )
