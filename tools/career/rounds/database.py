"""Rounds as the game reads them: content/RoundDatabase.json, and a file in content/Rounds for each of its groups."""

import json
import textwrap
from itertools import groupby
from pathlib import Path

from .content import CareerError, read_json
from .model import Mode, Round, Row

HEADER = "// Written by tools/career/career.py from Workshop/career.json. Change the plan, not this file.\n"
LINE_WIDTH = 120
COLLISIONS = {"OilSlick": "CollideWithAll"} | dict.fromkeys(("Cone", "Barrel", "TyreStack"), "UsePhysicsCollision")
WEATHER_LOOKS = {"Rain": "Rainy", "Snow": "Snowy"}

# Bix's bubble, in canvas units.
LETTERS_A_LINE = 21
LINE_HEIGHT = 100
BUBBLE_MARGINS = 220
BUTTON_HEIGHT = 250
LOWEST_BUBBLE = 600


def record(round_: Round) -> dict:
    """Whatever is empty or zero is left to the game's default."""
    fields = {
        "overallRoundNumber": round_.number,
        "name": round_.name,
        "description": round_.description,
        "category": {Mode.PRACTICE: "Tutorial", Mode.ONLINE: "Multiplayer"}.get(round_.mode)
        if not round_.karts
        else "",
        "mode": round_.mode.value,
        "generation": round_.generation,
        **_venue(round_),
        "numberOfLaps": round_.laps,
        "numberOfOpponents": round_.opponents,
        "playerStartingPosition": round_.grid_place,
        "opponentDifficulty": round_.difficulty,
        "opponentDifficultySpread": round_.spread,
        "countDownTime": round_.countdown,
        "starObjectives": [_short(objective) for objective in round_.objectives],
        "starRewards": round_.rewards,
        "boosters": [] if round_.karts else [False] * 3,
        **_story(round_),
        "roundTrackItems": _items(round_.rows),
    }
    return {key: value for key, value in fields.items() if value}


def read_measured(content: Path, plan: dict) -> dict[int, dict]:
    """The records of the career's rounds and of the online ones as they were last written, by round number."""
    kart_classes = [group["kartClass"] for group in plan["classes"]] + ["Multiplayer"]
    files = [content / "Rounds" / f"{kart_class}.json" for kart_class in kart_classes]
    return {old["overallRoundNumber"]: old for file in files for old in read_json(file)["rounds"]}


def check_places(content: Path, plan: dict, career: list[Round]) -> None:
    """Saves know a round by its number, so one that has been written keeps its class, mode and circuit."""
    written = {}
    for group in plan["classes"]:
        file = content / "Rounds" / f"{group['kartClass']}.json"
        if file.exists():
            written |= {old["overallRoundNumber"]: _place(group["kartClass"], old) for old in read_json(file)["rounds"]}
    planned = {round_.number: _place(round_.kart_class, record(round_)) for round_ in career}
    for number, place in sorted(written.items()):
        if planned.get(number) != place:
            now = planned.get(number, "nothing")
            raise CareerError(f"round {number} would change from {place} to {now}; add rounds only at the end")


def _place(kart_class: str, fields: dict) -> str:
    way = " reversed" if fields.get("reverseTrackDirection") else ""
    return f"{kart_class} {fields['generation']} {fields['mode']} on {fields['track'].removeprefix('Tracks/')}{way}"


def write(content: Path, career: list[Round], records: dict[int, dict], side_rounds: list[Round]) -> None:
    """`records` holds the measured rounds: the career's and the online ones."""
    measured = career + [round_ for round_ in side_rounds if round_.mode is Mode.ONLINE]
    if missing := [round_.number for round_ in measured if round_.number not in records]:
        raise CareerError(f"round {missing[0]} has never been measured; leave --only out")
    records = {round_.number: record(round_) for round_ in side_rounds} | records
    groups = []
    for kart_class, members in groupby(career + side_rounds, lambda round_: round_.kart_class):
        rounds = list(members)
        body = ",\n".join(_format_record(records[round_.number]) for round_ in rounds)
        (content / "Rounds" / f"{kart_class}.json").write_text(f'{HEADER}{{ "rounds": [\n{body}\n] }}\n')
        hidden = {} if rounds[0].karts else {"showOnMap": False}
        groups.append("  " + json.dumps({"kartClass": kart_class, "basedOn": f"Rounds/{kart_class}"} | hidden))
    listing = ",\n".join(groups)
    (content / "RoundDatabase.json").write_text(f'{HEADER}{{ "roundGroups": [\n{listing}\n] }}\n')


def _short(number: float) -> float:
    return int(number) if number == int(number) else round(number, 3)


def _venue(round_: Round) -> dict:
    """A sky is "Day", "Dusk", "Night", "Rain" or "Snow", or weather in the dark, such as "Night Rain"."""
    land, words = round_.circuit.land, round_.sky.split()
    weather = words[-1] if words[-1] in WEATHER_LOOKS else ""
    wet_road = {"basedOn": f"TrackPieces/Sets/{land}", "trackName": "Wet Asphalt"}
    return {
        "track": f"Tracks/{round_.circuit.name}",
        "reverseTrackDirection": round_.reverse,
        "environment": f"Environments/{land}",
        "renderOptions": {"basedOn": "Looks/" + _look(land, round_.sky)},
        "weatherEffect": weather,
        "trackModelInfo": wet_road if weather == "Rain" else None,
        "signOverride": round_.sign,
        "nodeSkin": "blue" if "cup" in round_.story else "night" if words[0] == "Night" else "",
    }


def _look(land: str, sky: str) -> str:
    """Weather by day brings a sky of its own. In the dark the land keeps its night sky, and falling snow needs one that
    lays it, except in the snow land, whose ground is white already."""
    words = sky.split()
    if words[0] in WEATHER_LOOKS:
        return WEATHER_LOOKS[words[0]]
    if words[-1] == "Snow" and land != "Snow":
        return f"{land} Snowy Night"
    return f"{land} {words[0]}"


def _story(round_: Round) -> dict:
    story = round_.story
    before, after = story.get("before"), story.get("after")
    return {
        "trophyInfo": _trophy(round_) if "cup" in story or round_.mode is Mode.ONLINE else None,
        "avatarPopups": "both" if before and after else "preRace" if before else "postRace" if after else "",
        "avatarInfoPreRace": before and _message(before, {}),
        "avatarInfoPostRace": after and _message(after, _gift(story)),
    }


def _trophy(round_: Round) -> dict:
    """An online podium names no cup."""
    backdrop = f"Podium/Backdrops/{round_.podium}"
    trophy = {"showTrophySequence": True, "trophyName": round_.story.get("cup"), "PodiumBackgroundMaterial": backdrop}
    return {key: value for key, value in trophy.items() if value}


def _gift(story: dict) -> dict:
    if "prize" in story:
        button = {"mode": "text", "text": "THANKS, BIX!"}
        picture = {"graphic": story["prize"]["picture"], "subText": story["prize"]["heading"].upper()}
        return {"specialAction": "ChampionshipPrize", "middleButton": button} | picture
    for currency, action in (("coins", "GiftCoins"), ("gems", "GiftGems")):
        if currency in story:
            button = {"mode": "currency"}
            return {"specialAction": action, "amount": story[currency], "currency": currency, "middleButton": button}
    return {}


def _message(text: str, gift: dict) -> dict:
    message = {"text": text.upper(), "showOnlyOnce": True} | gift
    if "graphic" in gift:
        return message  # the bubble's default size is made for a picture
    lines = len(textwrap.wrap(text, LETTERS_A_LINE))
    height = max(BUBBLE_MARGINS + lines * LINE_HEIGHT + (BUTTON_HEIGHT if gift else 0), LOWEST_BUBBLE)
    return message | {"bubbleHeight": height, "bubbleTopPos": max(height // 2 - 50, 380)}


def _items(rows: list[Row]) -> dict:
    by_item = {}
    for row in rows:
        numbers = [row.x, row.t] + ([row.count, row.step_x, row.step_t] if row.count > 1 else [])
        by_item.setdefault(row.item, []).append([_short(number) for number in numbers])
    items = [
        {"templateName": item, "collision": COLLISIONS.get(item, "CollideWithPlayer"), "rows": numbers}
        for item, numbers in by_item.items()
    ]
    return {"items": items} if items else {}


def _fill(pieces: list[str], indent: str) -> str:
    """As many pieces to a line as fit."""
    lines = [""]
    for piece in pieces:
        if lines[-1] and len(indent + lines[-1] + piece) + 1 > LINE_WIDTH:
            lines.append("")
        lines[-1] += piece + ", "
    return f"\n{indent}".join(line.rstrip() for line in lines).rstrip(",")


def _pieces(value, prefix: str = "", suffix: str = "") -> list[str]:
    """The JSON of a value, cut at the commas where a line may end: only inside what is too long for half a line."""
    text = json.dumps(value)
    if len(text) < LINE_WIDTH // 2 or not isinstance(value, (dict, list)):
        return [prefix + text + suffix]
    is_object = isinstance(value, dict)
    members = [(f'"{key}": ', member) for key, member in value.items()] if is_object else [("", item) for item in value]
    pieces = [piece for label, member in members for piece in _pieces(member, label)]
    pieces[0] = prefix + text[0] + pieces[0]
    pieces[-1] += text[-1] + suffix
    return pieces


def _format_record(fields: dict) -> str:
    """The round itself, then its items from a line of their own."""
    indent = "    "
    plain = {key: value for key, value in fields.items() if key != "roundTrackItems"}
    paragraphs = [[piece for key, value in plain.items() for piece in _pieces(value, f'"{key}": ')]]
    if "roundTrackItems" in fields:
        paragraphs.append(_pieces(fields["roundTrackItems"], '"roundTrackItems": '))
    return "  { " + f",\n{indent}".join(_fill(paragraph, indent) for paragraph in paragraphs) + " }"
