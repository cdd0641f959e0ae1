/*
 * Names the race's types for headers that need no full definitions.
 */
#pragma once

#include <memory>
#include <vector>

class ICameraTarget;
class PowerupBase;
class PowerupEffect;
class PowerupManager;
class RaceController;
class RaceManager;
class Racer;

/// Never holds a null.
using RacerList = std::vector<std::shared_ptr<Racer>>;
