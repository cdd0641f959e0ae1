from art.model import emit_model
from Workshop.Karts.engines import ENGINES

for number, engine in enumerate(ENGINES):
    emit_model(engine(), name=f"engine{number:02}")
