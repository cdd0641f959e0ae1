"""Brings an output folder up to date with a content folder."""

import importlib
import json
from collections.abc import Iterator
from dataclasses import dataclass, field
from functools import partial
from pathlib import Path

from art.fonts import FONTS
from bakery import recipes
from bakery.inputs import Inputs
from bakery.recipes import Result
from bakery.shared_cache import SharedCache

LEDGER_NAME = ".baked"


@dataclass
class Report:
    made: int = 0  # sources
    removed: int = 0  # files
    errors: list[str] = field(default_factory=list)


class Oven:
    """Keeps a ledger in the output folder: for each source, the files it gave and the inputs it used."""

    def __init__(self, content: Path, out: Path, cache: SharedCache | None):
        self._content, self._out, self._cache = content, out, cache
        self._inputs = Inputs(content)
        self._ledger = self._read_ledger()
        self._report = Report()

    def bake(self, jobs: int) -> Report:
        sources = recipes.find_sources(self._content)
        earlier_files = self._files_in_ledger()
        self._ledger = {source: self._ledger[source] for source in sources if source in self._ledger}

        for result in self._make([source for source in sources if not self._is_fresh(source)], jobs):
            self._accept(result)
        self._remove(earlier_files - self._files_in_ledger())
        self._report_clashes()
        self._copy_fonts()
        self._write(LEDGER_NAME, json.dumps(self._ledger, sort_keys=True).encode())
        return self._report

    def _read_ledger(self) -> dict:
        try:
            return json.loads((self._out / LEDGER_NAME).read_text())
        except (OSError, ValueError):
            return {}

    def _files_in_ledger(self) -> set[str]:
        return {name for entry in self._ledger.values() for name in entry["files"]}

    def _is_fresh(self, source: str) -> bool:
        entry = self._ledger.get(source)
        if entry is None or not self._inputs.unchanged(entry["inputs"]):
            return False
        return all((self._out / name).exists() for name in entry["files"])

    def _make(self, sources: list[str], jobs: int) -> Iterator[Result]:
        slow = []
        for source in sources:
            if recipes.is_copied(source):
                yield recipes.make(self._content, source)
            elif self._cache and (cached := self._cache.find(source, self._inputs)):
                yield cached
            else:
                slow.append(source)
        if slow:
            yield from self._make_in_parallel(slow, jobs)

    def _make_in_parallel(self, sources: list[str], jobs: int) -> Iterator[Result]:
        # Imported late to keep an idle bake quick, and before forking so that the workers need not.
        import multiprocessing

        importlib.import_module("numpy")

        with multiprocessing.get_context("fork").Pool(min(jobs, len(sources)), maxtasksperchild=1) as pool:
            for result in pool.imap_unordered(partial(recipes.make, self._content), sources):
                if self._cache and not result.error:
                    self._cache.store(result, self._inputs)
                yield result

    def _accept(self, result: Result) -> None:
        if result.error:
            self._report.errors.append(result.error)
            return
        for name, data in result.files.items():
            self._write(name, data)
        fingerprints = {name: self._inputs.fingerprint(name) for name in result.inputs}
        self._ledger[result.source] = {"inputs": fingerprints, "files": sorted(result.files)}
        self._report.made += 1

    def _report_clashes(self) -> None:
        makers: dict[str, str] = {}
        for source, entry in self._ledger.items():
            for name in entry["files"]:
                rival = makers.setdefault(name, source)
                if rival != source:
                    self._report.errors.append(f"{self._content / source}: {rival} makes {name} too; rename one")
                    # Whichever of the two survives must write the file again.
                    (self._out / name).unlink(missing_ok=True)

    def _copy_fonts(self) -> None:
        for font in FONTS:
            if not font.exists():
                self._report.errors.append(f"{font}: missing; install the package fonts-league-spartan")
            elif not (self._out / "Fonts" / font.name).exists():
                self._write(f"Fonts/{font.name}", font.read_bytes())

    def _write(self, name: str, data: bytes) -> None:
        path = self._out / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)

    def _remove(self, names: set[str]) -> None:
        for name in names:
            (self._out / name).unlink(missing_ok=True)
            self._report.removed += 1
