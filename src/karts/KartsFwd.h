#pragma once

// Forward declarations of the karts' types.

class DraftingEffect;
class EngineSoundSystem;
class ItemAwareness;
class PlayerInputLocal;
class VehicleAnimator;
class VehicleBase;
class VehicleController;
class VehicleDynamicsBot;
class VehicleDynamicsPlayer;
class VehicleEngine;
class VehicleInput;
class VehicleRaceLogic;
