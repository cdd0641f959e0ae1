#pragma once

#include <map>
#include <vector>

#include "core/catalogue/CurrencyType.h"
#include "core/profile/PanelSettings.h"
#include "core/profile/PlayerInfo.h"
#include "core/rounds/RoundSaveData.h"
#include "core/save/GameSaver.h"
#include "engine/base/Event.h"

class Texture;

namespace Brumblo {

/// The local player's profile: everything the career keeps between runs, and this run's selections.
/// Changing it does not save it; call `GameSaver::SoftSave`.
class PlayerSettings : public PlayerInfo {
public:
    /// The game manager's profile; null when there is no game manager.
    [[nodiscard]] static PlayerSettings* Local();

    /// Balances stay between 0 and the largest int.
    [[nodiscard]] int coins() const { return coins_; }
    [[nodiscard]] int gems() const { return gems_; }
    void SetCoins(long long balance);
    void SetGems(long long balance);
    /// 0 for a number that is no currency.
    [[nodiscard]] int GetCurrencyAmount(CurrencyType type) const;
    /// Twice as many when `allowCoinDoubler` and `coinDoubler` are both set. A negative quantity takes coins away.
    void AddCoins(int quantity, bool allowCoinDoubler);
    void AddGems(int quantity) { SetGems(static_cast<long long>(gems_) + quantity); }
    /// False, with nothing changed, when the balance does not cover the price.
    bool TrySpend(int price, CurrencyType currency);

    /// The current run of online wins. Setting it to 3 counts a hat-trick and starts again from 0.
    [[nodiscard]] int hattrickCounter() const { return hattrickCounter_; }
    void SetHattrickCounter(int wins);

    /// The round that a race would start; until one is picked, the furthest unlocked. Null when there is neither.
    [[nodiscard]] std::shared_ptr<Round> currentRound() const;
    void SetCurrentRound(std::shared_ptr<Round> round) { currentRound_ = std::move(round); }
    /// Null without a current round. A load replaces the records, so do not keep it.
    [[nodiscard]] RoundSaveData* CurrentRoundData() { return GetRoundData(currentRound().get()); }
    /// See `GameManager::GetRoundData`.
    [[nodiscard]] RoundSaveData* GetRoundData(const Round* round);
    [[nodiscard]] int NumberOfStars() const;

    [[nodiscard]] bool musicState() const { return musicState_; }
    /// Also switches the music on or off.
    void SetMusicState(bool on);

    /// The default portrait until one is set.
    [[nodiscard]] std::shared_ptr<const Texture> playerPortrait() const;
    void SetPlayerPortrait(std::shared_ptr<const Texture> portrait) { playerPortrait_ = std::move(portrait); }

    /// Switches off the boosters that have run out.
    void ResetBoosts();

    void SubmitAnalyticsUserProperties() const;

    /// Writes every stored value, those that live on catalogue records and rounds included.
    void SaveDataToAllSources() const;
    /// Reads them all back. What is missing takes its default, and what is out of range is brought into it.
    void LoadDataFromSource(GameSaver::DATASOURCE source);

    std::vector<std::string> purchasedItemKeys;
    /// Stored entries of owned karts and drivers that this catalogue lacks, by item key, to be saved again as they are.
    std::map<std::string, std::string> unknownOwnedEntries;
    std::vector<RoundSaveData> roundData;            ///< by round number - 1; empty until the profile is set up
    std::vector<std::shared_ptr<Booster>> boosters;  ///< switched on for the next race; not stored
    PanelSettings panel;
    bool tutorialActive = false;
    int singleplayerRaceCount = 0;
    int singleplayer1stPlaceCount = 0;
    int multiplayerRaceCount = 0;
    int multiplayerWinsCount = 0;
    int hattricks = 0;
    int adGemsCollected = 0;
    bool coinDoubler = false;
    bool hasProvidedRating = false;

    Event<> OnAddCoins;
    /// The game manager refreshes the currency display and the HUD's booster icons from these, once they exist.
    Event<> OnBalanceChanged;
    Event<> OnBoostsReset;

private:
    int coins_ = 0;
    int gems_ = 0;
    int hattrickCounter_ = 0;
    bool musicState_ = false;
    mutable std::shared_ptr<Round> currentRound_;
    mutable std::shared_ptr<const Texture> playerPortrait_;
};

}  // namespace Brumblo
