"""Names and fingerprints for whatever an output was made from.

An input's name is the same in every checkout, so that checkouts can share a cache:
"content:Tracks/Harbour.json", "tools:art/texture.py", or "search:Tracks/*.json" for a list of files.
"""

import hashlib
from pathlib import Path

TOOLS = Path(__file__).resolve().parent.parent


def fingerprint(data: bytes) -> str:
    return hashlib.blake2b(data, digest_size=12).hexdigest()


class Inputs:
    """Reads each input at most once a run."""

    def __init__(self, content: Path):
        self.content = content
        self._roots = {"content": content, "tools": TOOLS}
        self._known: dict[str, str] = {}

    def name_of(self, path: Path) -> str | None:
        """None for a file outside the project, such as a system library."""
        for label, root in self._roots.items():
            if path.is_relative_to(root) and "__pycache__" not in path.parts:
                return f"{label}:{path.relative_to(root).as_posix()}"
        return None

    def fingerprint(self, name: str) -> str:
        if name not in self._known:
            self._known[name] = self._measure(*name.split(":", 1))
        return self._known[name]

    def unchanged(self, fingerprints: dict[str, str]) -> bool:
        return all(self.fingerprint(name) == value for name, value in fingerprints.items())

    def _measure(self, label: str, place: str) -> str:
        if label == "search":
            found = sorted(path.relative_to(self.content).as_posix() for path in self.content.glob(place))
            return fingerprint("\n".join(found).encode())
        path = self._roots[label] / place
        return fingerprint(path.read_bytes()) if path.is_file() else "absent"
