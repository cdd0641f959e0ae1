"""How each kind of source becomes files."""

import os
import re
import runpy
import subprocess
import sys
import traceback
from dataclasses import dataclass, field
from pathlib import Path

from art import job
from bakery.inputs import Inputs

PROGRAM_SUFFIXES = (".model.py", ".texture.py", ".sound.py")
UNBAKED_SUFFIXES = (".py", ".md")
LINKED_FILE = re.compile(r'href="(?!data:)([^"#]+)')


@dataclass
class Result:
    """What came of one source. Paths are relative to the content and output folders."""

    source: str
    files: dict[str, bytes] = field(default_factory=dict)
    inputs: set[str] = field(default_factory=set)
    error: str | None = None


def find_sources(content: Path) -> list[str]:
    """Every file that gives an output. Shared modules, notes, and names starting with _ or . give none."""
    sources = []
    for folder, subfolders, names in os.walk(content):
        subfolders[:] = [name for name in subfolders if name[0] not in "._"]
        for name in names:
            if name[0] not in "._" and (name.endswith(PROGRAM_SUFFIXES) or not name.endswith(UNBAKED_SUFFIXES)):
                sources.append(Path(folder, name).relative_to(content).as_posix())
    return sorted(sources)


def is_copied(source: str) -> bool:
    return not source.endswith((".svg", *PROGRAM_SUFFIXES))


def make(content: Path, source: str) -> Result:
    """Bakes one source in memory. A program leaves its mark on the interpreter, so it needs a process of its own."""
    path = content / source
    try:
        if is_copied(source):
            return Result(source, {source: path.read_bytes()}, {f"content:{source}"})
        return _draw(content, source) if source.endswith(".svg") else _run(content, source)
    except (Exception, SystemExit) as error:
        return Result(source, error=f"{path}: {_describe(error, content)}")


def _draw(content: Path, source: str) -> Result:
    path = content / source
    drawn = subprocess.run(["rsvg-convert", path], capture_output=True)
    if drawn.returncode != 0:
        raise ValueError(drawn.stderr.decode().strip())
    linked = [path.parent / link for link in LINKED_FILE.findall(path.read_text())]
    return Result(source, {source.removesuffix(".svg") + ".png": drawn.stdout}, _input_names(content, [path, *linked]))


def _run(content: Path, source: str) -> Result:
    path = content / source
    opened = [path]

    def note_opened_file(event, arguments):
        if event == "open" and isinstance(arguments[0], (str, Path)):
            opened.append(Path(arguments[0]))

    sys.addaudithook(note_opened_file)
    sys.path[:0] = [str(path.parent), str(content)]
    os.chdir(path.parent)
    running = job.begin(content, source)
    runpy.run_path(str(path), run_name="__main__")
    if not running.files:
        raise ValueError("the program emitted nothing; call emit_model, emit_texture or emit_sound")

    modules = [Path(file) for module in list(sys.modules.values()) if (file := getattr(module, "__file__", None))]
    inputs = {name for name in _input_names(content, opened + modules) if not name.startswith("tools:bake")}
    return Result(source, running.files, inputs | {f"search:{pattern}" for pattern in running.searches})


def _input_names(content: Path, paths: list[Path]) -> set[str]:
    inputs = Inputs(content)
    return {name for path in paths if (name := inputs.name_of(path.resolve()))}


def _describe(error: BaseException, content: Path) -> str:
    """The error, followed by the lines of the project's own files that led to it."""
    inputs = Inputs(content)
    frames = [frame for frame in traceback.extract_tb(error.__traceback__) if frame.filename != __file__]
    own = [frame for frame in frames if inputs.name_of(Path(frame.filename))]
    return f"{type(error).__name__}: {error}\n{''.join(traceback.format_list(own))}".rstrip()
