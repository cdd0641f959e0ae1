"""A round's sky picks its look and its weather, and snow must lie wherever it falls on ground that is not white."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "career"))

from rounds import database  # noqa: E402
from rounds.content import Circuit  # noqa: E402
from rounds.model import Mode, Round  # noqa: E402


def venue(land: str, sky: str) -> tuple[str, str]:
    circuit = Circuit("Ring", land, 1, ((0, 0), (100, 0), (100, 100)))
    fields = database.record(Round(1, "Cadet", "Vintage", Mode.RACE, circuit, sky=sky))
    return fields["renderOptions"]["basedOn"], fields.get("weatherEffect", "")


class SkyTest(unittest.TestCase):
    def test_each_sky_brings_its_look_and_weather(self):
        cases = {
            ("Park", "Dusk"): ("Looks/Park Dusk", ""),
            ("Forest", "Snow"): ("Looks/Snowy", "Snow"),
            ("City", "Night Rain"): ("Looks/City Night", "Rain"),
            ("City", "Night Snow"): ("Looks/City Snowy Night", "Snow"),
            ("Snow", "Night Snow"): ("Looks/Snow Night", "Snow"),
        }
        for (land, sky), expected in cases.items():
            with self.subTest(land=land, sky=sky):
                self.assertEqual(venue(land, sky), expected)


if __name__ == "__main__":
    unittest.main()
