"""Turns the text sources of a content folder into the standard files that the game reads. See docs/art.md."""

import argparse
import os
import sys
from pathlib import Path

# Programs already run side by side, and their sources are tracked by what they open.
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
sys.dont_write_bytecode = True

from bakery.oven import Oven  # noqa: E402
from bakery.shared_cache import SharedCache  # noqa: E402


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("content", type=Path, help="the folder of sources")
    parser.add_argument("out", type=Path, help="the folder to fill")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="how many sources to bake at once")
    options = parser.parse_args()
    if not options.content.is_dir():
        parser.error(f"{options.content} is not a folder")

    cache_folder = os.environ.get("BRUMBLO_BAKE_CACHE")
    cache = SharedCache(Path(cache_folder)) if cache_folder else None
    report = Oven(options.content.resolve(), options.out.resolve(), cache).bake(options.jobs)

    for error in report.errors:
        print(error, file=sys.stderr)
    if report.made or report.removed:
        print(f"{options.content}: baked {report.made}, removed {report.removed}")
    return 1 if report.errors else 0


if __name__ == "__main__":
    sys.exit(main())
