"""The career tool sets an online round's laps by the fastest kart there is, and holds the slowest to a race's length."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "career"))

from rounds import tuning  # noqa: E402
from rounds.content import CareerError, Circuit  # noqa: E402
from rounds.model import Mode, Round  # noqa: E402

RING = Circuit("Ring", "Park", 1, ((0, 0), (100, 0), (100, 100)))


class Room:
    """Laps of so many seconds in the fastest kart and in the slowest; the bots run the fastest kart's pace, `lead`
    seconds better over the race."""

    def __init__(self, lap: float, slow_lap: float, lead: float = 0.0, **slowest_race):
        self.lap, self.slow_lap, self.lead, self.slowest_race = lap, slow_lap, lead, slowest_race

    def online(self, round_: Round, skill: str, fastest: bool) -> dict:
        bots = round_.laps * self.lap - self.lead
        race = {"finished": True, "raceTime": round_.laps * (self.lap if fastest else self.slow_lap)}
        race |= {"botRaceTimes": [bots, bots + 1], "botRedrops": 0, "warnings": 0}
        return race if fastest else race | self.slowest_race


def online_round(laps: int) -> Round:
    return Round(302, "Multiplayer", "Sprint", Mode.ONLINE, RING, laps=laps)


class OnlineRoundTest(unittest.TestCase):
    def test_laps_are_added_until_the_first_home_takes_long_enough(self):
        half = tuning.SHORTEST_ONLINE / 2
        cases = {
            "a short lap": (2, Room(lap=half * 2 / 3, slow_lap=half), 3),
            "a bot home first": (2, Room(lap=half + 0.4, slow_lap=half + 1, lead=1), 3),
            "long enough already": (2, Room(lap=half + 0.5, slow_lap=half + 7), 2),
            "the plan's laps are the fewest": (3, Room(lap=half + 0.5, slow_lap=half + 7), 3),
        }
        for name, (planned, room, laps) in cases.items():
            with self.subTest(name):
                round_ = online_round(planned)
                tuning.tune_online(round_, room)
                self.assertEqual(round_.laps, laps)

    def test_a_round_unfit_for_the_slowest_kart_is_refused(self):
        cases = {
            "too long": (Room(lap=25, slow_lap=76), "still racing after 152.0 s"),
            "never finished": (Room(lap=25, slow_lap=30, finished=False), "still racing"),
            "a bot re-dropped": (Room(lap=25, slow_lap=30, botRedrops=1), "slowest kart: 1 bot re-drops"),
            "a warning": (Room(lap=25, slow_lap=30, warnings=2), "slowest kart: 0 bot re-drops, 2 warnings"),
        }
        for name, (room, words) in cases.items():
            with self.subTest(name), self.assertRaisesRegex(CareerError, words):
                tuning.tune_online(online_round(2), room)


if __name__ == "__main__":
    unittest.main()
