from art.model import emit_model
from Workshop.Karts import motion, sprint, superkart, vintage

clips = motion.clips(motion.Moment.chassis)
for generation, designs in (("vintage", vintage.DESIGNS), ("sprint", sprint.DESIGNS), ("super", superkart.DESIGNS)):
    for number, design in enumerate(designs):
        emit_model(design().assemble(), clips=clips, name=f"{generation}_chassis{number:02}")
