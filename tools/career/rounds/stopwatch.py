"""Races a draft of a round in the real game."""

import json
import subprocess
import tempfile
from pathlib import Path

from . import database
from .content import CareerError
from .model import Round


class Stopwatch:
    def __init__(self, playtest: Path, career_length: int):
        if not playtest.exists():
            raise CareerError(f"there is no {playtest}; build it first")
        self._playtest = playtest
        self._career_length = career_length

    def expert(self, round_: Round) -> dict:
        """In the class's best kart."""
        return self._race(round_, "--skill", "expert", "--kart", round_.karts[-1])

    def casual(self, round_: Round) -> dict:
        """In the class's free kart, which by the time of a cup has all its upgrades."""
        pips = "3" if "cup" in round_.story else "0"
        return self._race(round_, "--skill", "casual", "--kart", round_.karts[0], "--pips", pips)

    def idle(self, round_: Round) -> dict:
        return self._race(round_, "--skill", "idle", "--kart", round_.karts[-1])

    def _race(self, round_: Round, *options: str) -> dict:
        """What `brumblo-playtest race` reports."""
        with tempfile.TemporaryDirectory(prefix="brumblo-career-") as draft:
            # The bots' characters depend on the round's place, so it stands among blank ones.
            rounds = [{"overallRoundNumber": number + 1} for number in range(self._career_length)]
            rounds[round_.number - 1] = database.record(round_)
            Path(draft, "RoundDatabase.json").write_text(json.dumps({"roundGroups": [{"rounds": rounds}]}))
            command = [self._playtest, "--content", draft, "--no-render", "race", str(round_.number), "--wait-for-bots"]
            run = subprocess.run([*command, *options], capture_output=True, text=True)
        if not run.stdout:
            raise CareerError(f"round {round_.number} could not be raced:\n{run.stderr}")
        return json.loads(run.stdout)
