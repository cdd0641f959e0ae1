"""The career tool keeps every round that it has written in its place, since saves know rounds by their number."""

import json
import sys
import tempfile
import unittest
from dataclasses import replace
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "career"))

from rounds import database  # noqa: E402
from rounds.content import CareerError, Circuit  # noqa: E402
from rounds.model import Mode, Round  # noqa: E402

PLAN = {"classes": [{"kartClass": "Cadet"}, {"kartClass": "Rookie"}]}
RING = Circuit("Ring", "Park", 1, ((0, 0), (100, 0), (100, 100)))
MESA = Circuit("Mesa", "Desert", 2, ((0, 0), (90, 0), (90, 90)))


def career() -> list[Round]:
    return [
        Round(1, "Cadet", "Vintage", Mode.RACE, RING),
        Round(2, "Cadet", "Vintage", Mode.COINS, MESA),
        Round(3, "Rookie", "Vintage", Mode.RACE, MESA, reverse=True),
    ]


class PlacesTest(unittest.TestCase):
    def setUp(self):
        self.content = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.content / "Rounds").mkdir()
        for kart_class in ("Cadet", "Rookie"):
            rounds = [database.record(round_) for round_ in career() if round_.kart_class == kart_class]
            (self.content / "Rounds" / f"{kart_class}.json").write_text("// written\n" + json.dumps({"rounds": rounds}))

    def test_rounds_may_be_added_at_the_end_and_measured_again(self):
        later = career() + [Round(4, "Rookie", "Sprint", Mode.CLOCK, RING)]
        later[0] = replace(later[0], laps=5, sky="Night", opponents=7)
        database.check_places(self.content, PLAN, later)

    def test_a_written_round_keeps_its_class_mode_and_circuit(self):
        cases = {
            "another circuit": (1, lambda round_: replace(round_, circuit=MESA), "Cadet Vintage Conventional on Ring"),
            "the other way": (3, lambda round_: replace(round_, reverse=False), "on Mesa reversed to"),
            "another mode": (2, lambda round_: replace(round_, mode=Mode.QUALIFY), "to Cadet Vintage QualifyTime"),
            "another class": (3, lambda round_: replace(round_, kart_class="Cadet"), "from Rookie"),
        }
        for name, (number, change, words) in cases.items():
            with self.subTest(name):
                changed = [change(round_) if round_.number == number else round_ for round_ in career()]
                with self.assertRaisesRegex(CareerError, f"^round {number} would change .*{words}"):
                    database.check_places(self.content, PLAN, changed)

    def test_no_written_round_is_dropped(self):
        with self.assertRaisesRegex(CareerError, "round 3 would change from .* to nothing"):
            database.check_places(self.content, PLAN, career()[:2])

    def test_a_class_that_has_never_been_written_has_nothing_to_keep(self):
        (self.content / "Rounds" / "Rookie.json").unlink()
        database.check_places(self.content, PLAN, career()[:2])


if __name__ == "__main__":
    unittest.main()
