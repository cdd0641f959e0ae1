"""The sponsors of the series, drawn to fit a board of any proportions."""

from dataclasses import dataclass

from art.colour import COIN, GEM, GO, INK, PANEL, PAPER, RACE_RED, SKY, WHITE, darker, lighter

# Emblems fill a square from -50 to 50.
BOLT = '<path d="M14-50L-32 8H-4L-14 50L32-12H4Z"/>'
STAR = '<path d="M0-48L14-16L49-13L22 10L30 44L0 26L-30 44L-22 10L-49-13L-14-16Z"/>'
DROP = '<path d="M0-50C14-24 34-6 34 14A34 34 0 0 1-34 14C-34-6-14-24 0-50Z"/>'
TYRE = '<path fill-rule="evenodd" d="M0-46A46 46 0 1 0 .1-46ZM0-22A22 22 0 1 0 .1-22Z"/><circle r="9"/>'
CUP = '<path d="M-30-46H30V-36H46Q46-4 20 2Q14 12 7 14V30H26V46H-26V30H-7V14Q-14 12-20 2Q-46-4-46-36H-30Z"/>'
BUBBLES = '<circle cx="-12" cy="16" r="30"/><circle cx="26" cy="-22" r="18"/><circle cx="-12" cy="-36" r="10"/>'
SPANNER = (
    '<path transform="rotate(40)" d="M-9-50V-28H9V-50A27 27 0 0 1 11 0V42A11 11 0 0 1-11 42V0A27 27 0 0 1-9-50Z"/>'
)
FLAG = '<path d="M-40-46H-30V48H-40ZM-30-42H46L28-16L46 10H-30Z"/>'

LETTER_WIDTH = 0.72  # of the font size


@dataclass(frozen=True)
class Advert:
    words: str
    ground: str
    accent: str
    emblem: str

    def drawn(self, left: float, top: float, width: float, height: float) -> str:
        """SVG elements. A long board has the emblem at both ends of the words, a squarer one above them."""
        wide = width > height * 3
        room = width - height * 2.2 if wide else width * 0.86
        size = min(room / (len(self.words) * LETTER_WIDTH), height * (0.78 if wide else 0.42))
        baseline = height / 2 + size * 0.33 if wide else height * 0.72 + size * 0.33
        spots = (
            [(height * 0.62, height / 2), (width - height * 0.62, height / 2)] if wide else [(width / 2, height * 0.3)]
        )
        emblem_scale = height * (0.0066 if wide else 0.0042)
        emblems = "".join(
            f'<g transform="translate({x} {y}) scale({emblem_scale})">{self.emblem}</g>' for x, y in spots
        )
        words = f'x="{width / 2}" y="{baseline}" font-size="{size}" text-anchor="middle"'
        return (
            f'<g transform="translate({left} {top})"><rect width="{width}" height="{height}" fill="{self.ground}"/>'
            f'<path d="M0 0H{width * 0.62}L{width * 0.62 - height * 0.5} {height}H0Z" fill="{lighter(self.ground, 0.12)}"/>'
            f'<rect y="{height * 0.93}" width="{width}" height="{height * 0.07}" fill="{darker(self.ground)}"/>'
            f'<g fill="{self.accent}">{emblems}</g>'
            f'<text {words} stroke="{INK}" stroke-width="{size * 0.17}" stroke-linejoin="round">{self.words}</text>'
            f'<text {words} fill="{WHITE}">{self.words}</text></g>'
        )


SPONSORS = {
    "Brumblo": Advert("BRUMBLO", RACE_RED, COIN, FLAG),
    "Bix": Advert("BIX GARAGE", SKY, PAPER, SPANNER),
    "Turbo": Advert("TURBO", GEM, COIN, BOLT),
    "Trophix": Advert("TROPHIX", PANEL, COIN, CUP),
    "Varnoth": Advert("VARNOTH", COIN, INK, DROP),
    "Grippo": Advert("GRIPPO", GO, INK, TYRE),
    "Fizzwhizz": Advert("FIZZWHIZZ", "#FF7A2F", PAPER, BUBBLES),
    "Zoomly": Advert("ZOOMLY", "#19C2B8", PAPER, STAR),
}
