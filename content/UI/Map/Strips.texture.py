"""The career map, cut into strips from south to north so that the game loads only what is on screen."""

import json
from concurrent.futures import ThreadPoolExecutor

from art.job import content_path
from art.texture import compact, emit_texture
from Workshop.CareerMap.painter import Painting

PIXELS_PER_UNIT = 0.6

route = json.loads(content_path("UI/Map/Route.json").read_text())
south, count, height = route["south"], route["stripCount"], route["stripSize"][1]
painting = Painting([complex(*stop) for stop in route["stops"]], south, south + count * height)

strips = [painting.strip(south + i * height, south + (i + 1) * height, PIXELS_PER_UNIT) for i in range(count)]
with ThreadPoolExecutor(max_workers=6) as painters:
    for index, picture in enumerate(painters.map(compact, strips)):
        emit_texture(picture, f"Strips/{index}")
