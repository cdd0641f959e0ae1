"""Measurements that karts and drivers share, in metres from the chassis's origin on the ground between the axles.

Handling is tuned to the wheelbase and the tyre diameters, so they are the same on every kart.
"""

import numpy as np

from art.model.space import euler

FRONT_SLOT = np.array([0.46, 0.141, 0.469])  # on the right; the factory lifts each slot to suit its tyre
REAR_SLOT = np.array([0.48, 0.141, -0.631])
FRONT_TYRE_RADIUS = 0.15
REAR_TYRE_RADIUS = 0.17
FRONT_WHEEL_LOCK = 24  # degrees

ENGINE_BASE = np.array([0, 0.19, -0.66])
HIPS = np.array([0, 0.235, -0.2])

STEERING_HUB = np.array([0, 0.455, 0.07])
STEERING_RADIUS = 0.125
STEERING_RAKE = 30  # degrees
STEERING_LOCK = 42  # degrees

# Offsets that VehicleFactory adds as it fits the parts together.
ENGINE_FROM_LOCATOR = np.array([0.05, -0.25, 0.3])
DRIVER_FROM_CHASSIS = np.array([0, -0.007, -0.018])
HAT_FROM_HEAD = np.array([0, 0.11, -0.02])


def steering_rotation(steer: float) -> np.ndarray:
    """Of the steering wheel, from -1 at full left to 1 at full right."""
    return euler(x=STEERING_RAKE, z=-steer * STEERING_LOCK)
