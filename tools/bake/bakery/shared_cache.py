"""Baked files kept outside the build, so that another checkout or a clean build need not make them again."""

import json
import os
import zipfile
from pathlib import Path

from bakery.inputs import Inputs, fingerprint
from bakery.recipes import Result


class SharedCache:
    """A folder for each version of a source, holding an archive for each state of its other inputs."""

    INPUTS_ENTRY = ".inputs.json"

    def __init__(self, folder: Path):
        self._folder = folder

    def find(self, source: str, inputs: Inputs) -> Result | None:
        for path in self._folder_of(source, inputs).glob("*.zip"):
            with zipfile.ZipFile(path) as archive:
                fingerprints = json.loads(archive.read(self.INPUTS_ENTRY))
                if inputs.unchanged(fingerprints):
                    files = {name: archive.read(name) for name in archive.namelist() if name != self.INPUTS_ENTRY}
                    return Result(source, files, set(fingerprints))
        return None

    def store(self, result: Result, inputs: Inputs) -> None:
        listing = json.dumps({name: inputs.fingerprint(name) for name in sorted(result.inputs)})
        folder = self._folder_of(result.source, inputs)
        folder.mkdir(parents=True, exist_ok=True)
        # Another bake may be reading the folder, so the archive appears whole or not at all.
        partial = folder / f"{os.getpid()}.partial"
        with zipfile.ZipFile(partial, "w") as archive:
            archive.writestr(self.INPUTS_ENTRY, listing)
            for name, data in result.files.items():
                archive.writestr(name, data)
        partial.replace(folder / f"{fingerprint(listing.encode())}.zip")

    def _folder_of(self, source: str, inputs: Inputs) -> Path:
        return self._folder / fingerprint(f"{source} {inputs.fingerprint(f'content:{source}')}".encode())
