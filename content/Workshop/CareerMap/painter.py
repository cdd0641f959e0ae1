"""Paints the career map around the route of its rounds: one tall picture, handed out in strips."""

import cmath
import math
import random
from collections import defaultdict
from pathlib import Path

from Workshop.CareerMap.lands import BALLOON, FESTIVE, LAKE, LANDS, LORRY, STAND, TRACKSIDE, Prop
from Workshop.CareerMap.shapes import blob, line, path, shifted, smooth

HALF_WIDTH = 2320  # the map at half size still fills half of a 21:9 screen
ROAD_CLEARANCE = 135
INK, PAPER, ASPHALT = "#14213D", "#FFF8EC", "#4E5468"
GROUND, PATCHES, WATER, LITTER, ROAD, STANDING = range(6)


class Plots:
    """Remembers the circles of ground that are taken."""

    CELL = 400

    def __init__(self):
        self.cells = defaultdict(list)

    def _cells_under(self, centre, radius):
        def span(value):
            return range(int((value - radius) // self.CELL), int((value + radius) // self.CELL) + 1)

        return [(column, row) for column in span(centre.real) for row in span(centre.imag)]

    def take(self, centre, radius):
        for cell in self._cells_under(centre, radius):
            self.cells[cell].append((centre, radius))

    def is_free(self, centre, radius):
        cells = self._cells_under(centre, radius)
        return all(abs(centre - other) >= radius + size for cell in cells for other, size in self.cells[cell])


class Painting:
    def __init__(self, stops, south_edge, north_edge):
        """`stops` are the rounds' places from first to last, shared evenly between the lands."""
        self.rng = random.Random(7)
        self.marks = []  # (layer, order within the layer, south edge, north edge, svg)
        self.kept_clear = Plots()  # road, rivers and landmarks: nothing may stand in front of these
        self.taken = Plots()
        per_land = len(stops) // len(LANDS)
        crossings = [(stops[i - 1] + stops[i]) / 2 for i in range(per_land, len(stops), per_land)]
        start, finish = complex(stops[0].real, south_edge - 100), stops[-1] + 480j
        approach = [start + (stops[0] - start) * i / 9 for i in range(9)]
        self.road = smooth([*approach, *stops, finish])
        for point in self.road:
            self.kept_clear.take(point, ROAD_CLEARANCE)

        borders = [complex(0, south_edge - 300), *crossings, complex(0, north_edge + 300)]
        for land, south, north in zip(LANDS, borders, borders[1:]):
            self._ground(land, south, north.imag)
            self._road(land, south.imag, north.imag)
        for crossing in crossings:
            self._river(crossing)
        self._chequered_line(stops[0] - 210j)
        self._paddock(stops[0] - 210j)
        self._chequered_line(stops[-1] + 210j)
        self._stand(Prop("cup", 200, 440), finish - 30j, landmark=True)
        for land, south, north, first in zip(LANDS, borders, borders[1:], stops[::per_land]):
            self._signpost(land, first)
            self._furnish(land, south.imag, north.imag)
        self.marks.sort(key=lambda mark: mark[:2])

    def strip(self, south, north, pixels_per_unit):
        """The SVG of the map between two heights."""
        width, height = 2 * HALF_WIDTH, north - south
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * pixels_per_unit:.0f}" '
            f'height="{height * pixels_per_unit:.0f}" viewBox="{-HALF_WIDTH} {-north} {width} {height}" '
            'stroke-linecap="round" stroke-linejoin="round">'
            + Path(__file__).with_name("_props.svg").read_text()
            + "\n".join(svg for _, _, low, high, svg in self.marks if low < north and high > south)
            + "</svg>"
        )

    def _add(self, layer, points, svg, order=0, margin=200):
        heights = [point.imag for point in points]
        self.marks.append((layer, order, min(heights) - margin, max(heights) + margin, svg))

    def _anywhere(self, south, north, reach=HALF_WIDTH):
        return complex(self.rng.uniform(-reach, reach), self.rng.uniform(south, north))

    @staticmethod
    def _border(crossing):
        """A meander across the map that is level where it passes under the road."""
        across = range(-HALF_WIDTH - 200, HALF_WIDTH + 201, 40)
        return [complex(x, crossing.imag + 60 * (math.cos((x - crossing.real) / 230) - 1)) for x in across]

    def _ground(self, land, crossing, north):
        outline = self._border(crossing) + [complex(x, north + 100) for x in (HALF_WIDTH + 200, -HALF_WIDTH - 200)]
        self._add(GROUND, outline, path(outline, True, fill=land.ground))
        south = crossing.imag
        for _ in range(85):
            patch = blob(self._anywhere(south + 330, north - 420), self.rng.uniform(180, 440), self.rng)
            self._add(PATCHES, patch, path(patch, True, fill=self.rng.choice(land.patches)))
        if land.streets:
            self._streets(south + 350, north - 450)

    def _streets(self, south, north):
        avenues = [[complex(x, south), complex(x, north)] for x in (-2200, -1560, -900, 900, 1560, 2200)]
        rows = [south + (north - south) * i / 9 for i in range(10)]
        for street in avenues + [[complex(-HALF_WIDTH, y), complex(HALF_WIDTH, y)] for y in rows]:
            self._add(PATCHES, street, line(street, "#5A66AD", 104), order=1)
            self._add(PATCHES, street, line(street, "#283066", 80), order=2)
            self._add(PATCHES, street, line(street, "#8C96D0", 5, stroke_dasharray="26 34"), order=3)
            for step in range(151):
                self.taken.take(street[0] + (street[1] - street[0]) * step / 150, 10)

    def _road(self, land, south, north):
        road = [point for point in self.road if south - 40 <= point.imag <= north + 40]
        coats = (
            line(road, land.verge, 250),
            line(shifted(road, -14j), INK, 190, opacity=0.3),
            line(road, PAPER, 186),
            line(road, land.kerb, 186, stroke_dasharray="38 38", stroke_linecap="butt"),
            line(road, "#3A3F52", 150),
            line(road, ASPHALT, 138),
            line(road, PAPER, 8, stroke_dasharray="30 36", opacity=0.8),
        )
        for coat, svg in enumerate(coats):
            self._add(ROAD, road, svg, order=2 * coat)

    def _river(self, crossing):
        river = self._border(crossing)
        for colour, width in zip(LAKE, (270, 220, 140)):
            self._add(WATER, river, line(river, colour, width), order=5)
        for point in river[::2]:
            self.kept_clear.take(point, 130)
        for point in river[3::9]:
            self._lay(Prop("ripple", 45, 10), point + self.rng.uniform(-40, 40) * 1j)
        deck = [point for point in self.road if abs(point.imag - crossing.imag) < 200]
        planks = line(deck, "#A8682F", 280, stroke_linecap="butt")
        planks += line(deck, "#7A4A26", 280, stroke_linecap="butt", stroke_dasharray="6 28")
        rails = "".join(line(shifted(deck, side), PAPER, 20) for side in (-136, 136))
        self._add(ROAD, deck, planks + rails, order=1)

    def _chequered_line(self, near):
        centre = min(self.road, key=lambda point: abs(point - near))
        rows = [shifted([centre - 72, centre + 72], 24j * row) for row in range(-1, 2)]
        svg = line(rows[1], PAPER, 72, stroke_linecap="butt")
        for i, row in enumerate(rows):
            svg += line(row, INK, 24, stroke_linecap="butt", stroke_dasharray=24, stroke_dashoffset=24 * i)
        self._add(ROAD, [centre], svg, order=99)

    def _paddock(self, start_line):
        """The grid, the stands and the teams' lorries behind the start: what a new player sees first."""
        for place, tint in enumerate(FESTIVE):
            foot = start_line + complex(32 if place % 2 else -32, -170 - 105 * place)
            self._stand(Prop("kart", 36, 90, (tint,)), foot, landmark=True)
        for prop, offset in ((STAND, -400 - 210j), (STAND, 400 - 420j), (LORRY, -390 - 560j), (BALLOON, 1150 - 250j)):
            self._stand(prop, start_line + offset, landmark=True)

    def _signpost(self, land, first_stop):
        """The land's name, on a board beside its first round."""
        foot = first_stop + complex(math.copysign(520, -first_stop.real), -210)
        self.kept_clear.take(foot + 90j - 140, 170)
        self.kept_clear.take(foot + 90j + 140, 170)
        board = (
            f'<g transform="translate({foot.real:.0f} {-foot.imag:.0f})">'
            f'<ellipse rx="260" ry="26" fill="{INK}" opacity=".18"/>'
            '<path d="M-180 0v-90M180 0v-90" stroke="#7A4A26" stroke-width="24"/>'
            f'<rect x="-280" y="-170" width="560" height="120" rx="30" fill="{land.kerb}" stroke="{PAPER}" stroke-width="12"/>'
            '<text y="-89" font-family="League Spartan" font-weight="900" font-size="66" text-anchor="middle" '
            f'fill="#fff" stroke="{INK}" stroke-width="12" paint-order="stroke">{land.title}</text></g>'
        )
        self._add(STANDING, [foot], board, order=-foot.imag)

    def _furnish(self, land, south, north):
        if land.seaside:
            for side in (-1, 1):
                self._sea(land, side, south, north)
        for i in range(land.ponds):
            band = (north - south - 900) / land.ponds
            self._pond(land, south + 450 + band * i, south + 450 + band * (i + 1))
        # Landmarks fill the bays of the road first, where every screen shape sees them, then the far country.
        for count, reach, first in ((13, 900, 4), (24, HALF_WIDTH - 150, 3)):
            band = (north - south) / count
            for i in range(count):
                landmark = land.landmarks[(first + i) % len(land.landmarks)]
                places = (self._anywhere(south + band * i, south + band * (i + 1), reach) for _ in range(60))
                any(self._try_stand(landmark, place, landmark=True) for place in places)
        for point in [point for point in self.road if south < point.imag < north][::7]:
            self._try_stand(self.rng.choice(TRACKSIDE), point + cmath.rect(215, self.rng.uniform(0, math.tau)))
        for _ in range(land.grove_count * 5 // 2):
            self._grove(self.rng.choice(land.groves), self._anywhere(south, north), south, north)
        for _ in range(260):
            self._try_stand(self.rng.choice(land.strays), self._anywhere(south + 100, north - 200))
        for _ in range(1100 if land.litter else 0):
            prop, place = self.rng.choice(land.litter), self._anywhere(south + 100, north - 200)
            if self.kept_clear.is_free(place, prop.radius) and self.taken.is_free(place, prop.radius):
                self.taken.take(place, prop.radius)
                self._lay(prop, place)

    def _grove(self, prop, centre, south, north):
        # The country grows thicker away from the road, which frames the route.
        for _ in range(3 + int(abs(centre.real) / 150)):
            place = centre + complex(self.rng.gauss(0, 150), self.rng.gauss(0, 110))
            if south < place.imag < north - 120:
                self._try_stand(prop, place)

    def _pond(self, land, south, north):
        radius = self.rng.uniform(230, 360)
        for _ in range(60):
            centre = self._anywhere(south, north, 1500)
            circles = [centre + radius * offset for offset in (-0.5, 0, 0.5)]
            if all(self.kept_clear.is_free(circle, radius * 0.8) for circle in circles):
                break
        else:
            return
        shore, shallows, deep = land.water
        outline = blob(centre, radius, self.rng)
        middle = [centre + (point - centre) * 0.76 - 10j for point in outline]
        water = path(outline, True, fill=shallows, stroke=shore, stroke_width=30) + path(middle, True, fill=deep)
        self._add(WATER, outline, water)
        for circle in circles:
            self.kept_clear.take(circle, radius * 0.68)
        for offset in (-0.45 + 0.1j, 0.4 - 0.15j):
            self._lay(Prop("ripple", 45, 10), centre + radius * offset)
        if land.afloat:
            self._stand(self.rng.choice(land.afloat), centre - 40j, shadow=False)

    def _sea(self, land, side, south, north):
        """The sea on one side of the road, reaching into its bays."""
        heights = range(int(south) - 60, int(north) - 40, 30)

        def shore_at(y):
            reach = [
                side * point.real - abs(point.imag - y) ** 2 / 700 for point in self.road if abs(point.imag - y) < 900
            ]
            headland = max(1100 - min(y - south, north - 200 - y), 0) ** 2 / 520
            return max(max(reach) + 560, 620) + headland

        coast = [shore_at(y) for y in heights]
        coast = [sum(near) / len(near) for near in (coast[max(i - 5, 0) : i + 6] for i in range(len(coast)))]
        beyond = [complex(side * 2 * HALF_WIDTH, y) for y in (heights[-1], heights[0])]
        shore, shallows, deep = land.water
        for colour, offset in ((shore, -36), ("#fff", 0), (shallows, 20), (deep, 170)):
            outline = [complex(side * (x + offset), y) for x, y in zip(coast, heights)] + beyond
            self._add(WATER, outline, path(outline, True, fill=colour))
        for x, y in list(zip(coast, heights))[8:-8:4]:
            for out in range(int(x) + 90, HALF_WIDTH + 300, 150):
                self.taken.take(complex(side * out, y), 120)
            self._lay(Prop("ripple", 45, 10), complex(side * self.rng.uniform(x + 120, x + 1100), y))
        for x, y in list(zip(coast, heights))[20:-20:28]:
            place = complex(side * self.rng.uniform(x + 280, x + 620), y)
            self._stand(self.rng.choice(land.afloat), place, shadow=False)

    def _try_stand(self, prop, foot, landmark=False):
        body = [foot + 1j * up for up in range(0, max(prop.height - prop.radius // 2, 1), 60)]
        if not self.taken.is_free(foot, prop.radius):
            return False
        if not all(self.kept_clear.is_free(point, prop.radius) for point in body):
            return False
        self._stand(prop, foot, landmark)
        return True

    def _stand(self, prop, foot, landmark=False, shadow=True):
        self.taken.take(foot, prop.radius)
        if landmark:
            for up in range(0, prop.height - prop.radius // 2, 100):
                self.kept_clear.take(foot + 1j * up, prop.radius * 0.8)
        if shadow:
            ellipse = f'cx="{foot.real + 10:.0f}" cy="{-foot.imag:.0f}" rx="{prop.radius * 1.08:.0f}" ry="{12 + prop.radius * 0.16:.0f}"'
            self._add(LITTER, [foot], f'<ellipse {ellipse} fill="{INK}" opacity=".17"/>', order=1)
        scale = 1 if landmark else self.rng.uniform(0.85, 1.12)
        self._add(STANDING, [foot, foot + 1j * prop.height], self._use(prop, foot, scale), order=-foot.imag)

    def _lay(self, prop, place):
        self._add(LITTER, [place], self._use(prop, place, self.rng.uniform(0.8, 1.1)))

    def _use(self, prop, foot, scale):
        tint = self.rng.choice(prop.tints)
        place = f"translate({foot.real:.0f} {-foot.imag:.0f}) scale({scale:.2f})"
        return f'<use href="#{prop.name}" fill="{tint}" color="{tint}" transform="{place}"/>'
