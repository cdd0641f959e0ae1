"""The career map, cut into strips from south to north so that the game loads only what is on screen."""

import json

from art.job import content_path
from art.texture import emit_texture, to_image
from Workshop.CareerMap.painter import Painting

PIXELS_PER_UNIT = 0.6

route = json.loads(content_path("UI/Map/Route.json").read_text())
south, count, height = route["south"], route["stripCount"], route["stripSize"][1]
painting = Painting([complex(*stop) for stop in route["stops"]], south, south + count * height)

for index in range(count):
    strip = painting.strip(south + index * height, south + (index + 1) * height, PIXELS_PER_UNIT)
    emit_texture(to_image(strip).convert("RGB"), f"Strips/{index}")
