#pragma once

// Forward declarations of the core's types, under the short names that the rest of the game uses.

namespace Game_Data {
class Booster;
class CosmeticData;
class DriverData;
class KartData;
class ShopItem;
class Upgrade;
}  // namespace Game_Data

namespace Brumblo {
class PlayerSettings;
}

using Brumblo::PlayerSettings;
using Game_Data::Booster;
using Game_Data::CosmeticData;
using Game_Data::DriverData;
using Game_Data::KartData;
using Game_Data::ShopItem;
using Game_Data::Upgrade;

class GameData;
class GameManager;
class PlayerInfo;
class Round;
class RoundDatabase;
class RoundSaveData;
struct TrophyInfo;
