"""The program being baked: where it stands in the content folder, and what it has emitted."""

import posixpath
from dataclasses import dataclass, field
from pathlib import Path


@dataclass
class Job:
    content: Path
    source: str
    files: dict[str, bytes] = field(default_factory=dict)
    searches: list[str] = field(default_factory=list)


_running: Job | None = None


def begin(content: Path, source: str) -> Job:
    global _running
    _running = Job(content, source)
    return _running


def emit(data: bytes, extension: str, name: str | None = None) -> None:
    """Adds an output. `name` is relative to the program's folder, or with a leading / to the content folder;
    without one, X.model.py gives X."""
    folder, program = posixpath.split(_current().source)
    stem = name or program.rsplit(".", 2)[0]
    path = posixpath.normpath(posixpath.join(folder, stem).lstrip("/") + extension)
    if path.startswith("../"):
        raise ValueError(f'the output "{name}" would lie outside the content folder')
    if path in _current().files:
        raise ValueError(f"{path} is emitted twice; give each output its own name")
    _current().files[path] = data


def content_path(path: str) -> Path:
    """A file of the content folder. Whatever a program opens counts among its inputs."""
    return _current().content / path


def find_content(pattern: str) -> list[Path]:
    """The files that match, say, "Tracks/*.json". The program runs again when one is added or removed."""
    _current().searches.append(pattern)
    return sorted(_current().content.glob(pattern))


def _current() -> Job:
    if _running is None:
        raise RuntimeError("content programs are run by tools/bake/bake.py")
    return _running
