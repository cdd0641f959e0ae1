from art.model import emit_model
from Workshop.Karts.tyres import TYRE_SETS

for generation, tyre_sets in TYRE_SETS.items():
    for number, tyres in enumerate(tyre_sets):
        emit_model(tyres.front(), name=f"{generation}_tires{number:02}_front")
        emit_model(tyres.rear(), name=f"{generation}_tires{number:02}_rear")
