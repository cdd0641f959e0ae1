"""Drafts the rounds from the plan: everything about them that needs no stopwatch."""

from pathlib import Path

from .content import CareerError, Circuit, karts_of, read_json
from .dice import Dice
from .layouts import PICKUPS, online_pads
from .model import Mode, Round, Slack

MODE_LETTERS = {"R": Mode.RACE, "Q": Mode.QUALIFY, "C": Mode.COINS, "B": Mode.CLOCK, "O": Mode.OBSTACLES}
HOME_SHARE = 0.45  # of the rounds in a land that are raced on its own circuits, besides its cups
REST = 3  # rounds before a circuit may come again
REST_IN_MODE = 20  # and before it may come in the same mode
SHORTEST_COIN_CIRCUIT = {"Vintage": 0, "Sprint": 800, "Super": 900}  # metres; a short lap has too few coins to last


def read_plan(content: Path) -> dict:
    return read_json(content / "Workshop" / "career.json")


def career_rounds(plan: dict, content: Path) -> list[Round]:
    circuits = _circuits(plan, content)
    career = []
    for group in plan["classes"]:
        for series in group["series"]:
            karts = karts_of(content, series["generation"], group["kartClass"])
            for letter in series["modes"].replace(" ", ""):
                number, mode = len(career) + 1, MODE_LETTERS[letter]
                circuit = _choose_circuit(plan, circuits, career, group, series, mode)
                round_ = Round(number, group["kartClass"], series["generation"], mode, circuit, karts=karts)
                round_.story = plan["rounds"].get(str(number), {})
                _dress(round_, plan, career)
                _set_terms(round_, plan, group)
                career.append(round_)
    return career


def side_rounds(plan: dict, content: Path, career_length: int) -> list[Round]:
    """The tutorial's round, then the online ones."""
    circuits = _circuits(plan, content)
    # An online podium takes the colours of the career's class from the same land.
    podiums = {group["land"]: group["podium"] for group in plan["classes"]}
    rounds = []
    for kart_class, mode in (("Tutorial", Mode.PRACTICE), ("Multiplayer", Mode.ONLINE)):
        for entry in plan["offTheMap"][kart_class]:
            fields = entry | {"circuit": circuits[entry["circuit"]]}
            round_ = Round(career_length + len(rounds) + 1, kart_class, "Sprint", mode, **fields)
            if mode is Mode.ONLINE:
                round_.objectives = [3, 2, 1]
                round_.podium = podiums[round_.circuit.land]
                round_.rows = online_pads(round_)
            rounds.append(round_)
    return rounds


def _circuits(plan: dict, content: Path) -> dict[str, Circuit]:
    return {
        name: Circuit.load(content, name, land, grade)
        for land, about in plan["lands"].items()
        for name, grade in about["circuits"].items()
    }


def _along(curve: list[list[float]], number: int) -> float:
    """A curve is a list of [round, value], joined by straight lines."""
    for (start, first), (end, last) in zip(curve, curve[1:]):
        if number <= end:
            return first + (last - first) * max(number - start, 0) / (end - start)
    return curve[-1][1]


def _choose_circuit(plan, circuits, career, group, series, mode) -> Circuit:
    """Of the circuits that suit the round, the one that has waited longest, give or take."""
    number = len(career) + 1
    if named := _named_circuit(plan, number):
        return circuits[named]

    resting = {round_.circuit.name for round_ in career[-REST:]}
    resting |= {round_.circuit.name for round_ in career[-REST_IN_MODE:] if round_.mode is mode}
    resting |= {_named_circuit(plan, number + ahead) for ahead in (1, 2)}
    shortest = SHORTEST_COIN_CIRCUIT[series["generation"]] if mode is Mode.COINS else 0
    suitable = [
        circuit
        for circuit in circuits.values()
        if circuit.name not in resting and circuit.grade <= series["hardestGrade"] and circuit.metres >= shortest
    ]
    if not suitable:
        raise CareerError(f"no circuit suits round {number}; raise its series' hardestGrade")

    dice = Dice("circuit", number)
    at_home = dice.roll() < HOME_SHARE
    choices = [circuit for circuit in suitable if (circuit.land == group["land"]) == at_home] or suitable
    last_raced = {round_.circuit.name: round_.number for round_ in career}
    return max(choices, key=lambda circuit: (number - last_raced.get(circuit.name, -number)) * (1 + dice.roll()))


def _named_circuit(plan: dict, number: int) -> str | None:
    return plan["rounds"].get(str(number), {}).get("circuit")


def _props(plan: dict, number: int) -> frozenset[str]:
    """What the career has introduced. A new pickup has its first round to itself."""
    known = {prop for prop, first in plan["firstRound"].items() if first <= number}
    older_pickups = {pickup for pickup in PICKUPS if plan["firstRound"][pickup] < number}
    has_new_pickup = any(plan["firstRound"][pickup] == number for pickup in PICKUPS)
    return frozenset(known - older_pickups if has_new_pickup else known)


def _dress(round_: Round, plan: dict, career: list[Round]) -> None:
    """A circuit is first met forwards; after that each visit goes the other way round. Only daylight repeats."""
    dice, story = Dice("dress", round_.number), round_.story
    round_.props = _props(plan, round_.number)
    visits = [earlier for earlier in career if earlier.circuit == round_.circuit]
    round_.reverse = story.get("reverse", "Reverse" in round_.props and bool(visits) and not visits[-1].reverse)

    skies = [sky for sky in plan["lands"][round_.circuit.land]["skies"] if sky in round_.props]
    seen_lately = {earlier.sky for earlier in visits[-1:] + career[-1:]} - {"Day"}
    round_.sky = story.get("sky", dice.pick([sky for sky in skies if sky not in seen_lately] or skies))
    round_.sign = "Trophix" if "cup" in story else dice.pick(plan["signs"])

    words = plan["words"][round_.mode.value]
    round_.name = story.get("cup", f"{round_.circuit.name} {words['title']}")
    round_.description = story.get("description", story.get("cup", dice.pick(words["descriptions"])))


def _set_terms(round_: Round, plan: dict, group: dict) -> None:
    dice, is_cup = Dice("terms", round_.number), "cup" in round_.story
    round_.slack = Slack(
        *(_along(plan["slack"][star], round_.number) for star in ("oneStar", "twoStars", "threeStars"))
    )
    round_.seconds = plan["seconds"]["cup" if is_cup else "race" if round_.mode is Mode.RACE else "solo"]
    round_.seconds /= round_.slack.three_stars  # the laps are counted at the expert's pace
    round_.rewards = [coins * (2 if is_cup else 1) for coins in group["starRewards"]]
    round_.podium = group["podium"]
    if round_.mode is not Mode.RACE:
        return

    largest = round(_along(plan["field"], round_.number))
    karts = round_.story.get("karts", largest if is_cup else max(largest - dice.pick((0, 0, 2, 4)), min(largest, 6)))
    round_.opponents = karts - 1
    round_.grid_place = karts if is_cup or karts <= 6 else karts - dice.pick((0, 1, 2, 3))
    # The podium has three steps, and gives a cup's third place to whoever has one star.
    round_.objectives = [3, 2, 1] if is_cup else [karts - karts // 3, 3 if karts > 6 else 2, 1]
    round_.spread = plan["difficultySpread"][round_.generation]
