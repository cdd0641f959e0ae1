#!/usr/bin/env python3
"""Writes the round database from the career's plan and from races driven by the test drivers. See docs/content.md."""

import argparse
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True

from rounds import database, schedule, tuning  # noqa: E402
from rounds.content import CareerError, online_karts  # noqa: E402
from rounds.model import Mode  # noqa: E402
from rounds.stopwatch import Stopwatch  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]


def round_numbers(text: str) -> set[int]:
    """From a list such as "1-20,35"."""
    spans = [part.split("-") for part in text.split(",")]
    return {number for span in spans for number in range(int(span[0]), int(span[-1]) + 1)}


def write_career(options: argparse.Namespace) -> None:
    content = ROOT / "content"
    plan = schedule.read_plan(content)
    career = schedule.career_rounds(plan, content)
    if not options.move_rounds:
        database.check_places(content, plan, career)
    side_rounds = schedule.side_rounds(plan, content, len(career))
    online = [round_ for round_ in side_rounds if round_.mode is Mode.ONLINE]
    due = [round_ for round_ in career + online if not options.only or round_.number in options.only]
    records = database.read_measured(content, plan) if options.only else {}
    stopwatch = Stopwatch(options.playtest, len(career), online_karts(content))
    failed = []

    def tune(round_):
        try:
            verdict = (tuning.tune_online if round_.mode is Mode.ONLINE else tuning.tune)(round_, stopwatch)
        except CareerError as error:
            verdict = f"FAILED: {error}"
            failed.append(round_.number)
        print(f"{round_.number:3} {round_.mode.value:14} {round_.circuit.name:17} {verdict}", flush=True)
        return database.record(round_)

    with ThreadPoolExecutor(options.jobs) as pool:
        records.update(zip((round_.number for round_ in due), pool.map(tune, due)))
    database.write(content, career, records, side_rounds)
    if failed:
        numbers = ",".join(map(str, sorted(failed)))
        raise CareerError(f"some rounds are not fit to play; mend the plan and run again with --only {numbers}")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--only", type=round_numbers, metavar="1-20,35", help="leave the other rounds as they are")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="how many races to run at once")
    parser.add_argument("--move-rounds", action="store_true", help="let written rounds change; not once released")
    parser.add_argument("--playtest", type=Path, default=ROOT / "build/bin/brumblo-playtest", help="freshly built")
    try:
        write_career(parser.parse_args())
    except CareerError as error:
        print(f"career: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
