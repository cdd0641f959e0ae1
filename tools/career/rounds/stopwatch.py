"""Races a draft of a round in the real game."""

import json
import subprocess
import tempfile
from pathlib import Path

from . import database
from .content import CareerError
from .model import Round

ONLINE_GROUP = 7  # the game finds a class's rounds by the place of its group, and the online ones come eighth
BEST_PIPS = "3"


class Stopwatch:
    def __init__(self, playtest: Path, career_length: int, online_karts: tuple[str, str]):
        if not playtest.exists():
            raise CareerError(f"there is no {playtest}; build it first")
        self._playtest = playtest
        self._career_length = career_length
        self._online_karts = online_karts

    def expert(self, round_: Round) -> dict:
        """In the class's best kart."""
        return self._race(round_, "--skill", "expert", "--kart", round_.karts[-1])

    def casual(self, round_: Round) -> dict:
        """In the class's free kart, which by the time of a cup has all its upgrades."""
        pips = BEST_PIPS if "cup" in round_.story else "0"
        return self._race(round_, "--skill", "casual", "--kart", round_.karts[0], "--pips", pips)

    def idle(self, round_: Round) -> dict:
        return self._race(round_, "--skill", "idle", "--kart", round_.karts[-1])

    def online(self, round_: Round, skill: str, fastest: bool) -> dict:
        """Under the online rules, among bots at full drive: in the slowest kart that a player can bring, new, or in the
        fastest, fully upgraded."""
        kart, pips = (self._online_karts[1], BEST_PIPS) if fastest else (self._online_karts[0], "0")
        groups = [{"rounds": self._blank_career()}] + [{"rounds": []}] * (ONLINE_GROUP - 1)
        groups.append({"kartClass": "Multiplayer", "showOnMap": False, "rounds": [database.record(round_)]})
        return self._run(round_, groups, "1", "--online", "--skill", skill, "--kart", kart, "--pips", pips)

    def _blank_career(self) -> list[dict]:
        return [{"overallRoundNumber": number + 1} for number in range(self._career_length)]

    def _race(self, round_: Round, *options: str) -> dict:
        # The bots' characters depend on the round's place, so it stands among blank ones.
        rounds = self._blank_career()
        rounds[round_.number - 1] = database.record(round_)
        return self._run(round_, [{"rounds": rounds}], str(round_.number), *options)

    def _run(self, round_: Round, groups: list[dict], *options: str) -> dict:
        """What `brumblo-playtest race` reports of a draft database."""
        with tempfile.TemporaryDirectory(prefix="brumblo-career-") as draft:
            Path(draft, "RoundDatabase.json").write_text(json.dumps({"roundGroups": groups}))
            command = [self._playtest, "--content", draft, "--no-render", "race", *options, "--wait-for-bots"]
            run = subprocess.run(command, capture_output=True, text=True)
        if not run.stdout:
            ending = f"signal {-run.returncode}" if run.returncode < 0 else f"exit code {run.returncode}"
            raise CareerError(f"round {round_.number} could not be raced ({ending}):\n{run.stderr}")
        return json.loads(run.stdout)
