"""The game's typeface, as Debian installs it."""

from pathlib import Path

_FOLDER = Path("/usr/share/fonts/opentype/league-spartan")
BLACK = _FOLDER / "LeagueSpartan-Black.otf"
BOLD = _FOLDER / "LeagueSpartan-Bold.otf"
FONTS = (BLACK, BOLD)
