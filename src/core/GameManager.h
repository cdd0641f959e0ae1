#pragma once

#include "core/profile/PlayerSettings.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

/// The one component that lives for the whole run. It starts the game, owns the player's profile, enters and leaves
/// races, and loads every scene after the start-up scene that brings it.
class GameManager final : public Component {
public:
    enum class State { Undefined, Menu, SingleplayerRace, MultiplayerRace };

    static constexpr const char* MENU_SCENE_NAME = "Menus";
    static constexpr int minRoundCanShowInterstitial_default = 3;

    /// Remote configuration may replace these three.
    static inline int minRoundCanShowInterstitial = minRoundCanShowInterstitial_default;
    static inline std::string prerace_rewardedAd_UnitId;
    static inline std::string postrace_rewardedAd_UnitId;
    /// From the game's settings, for this device.
    [[nodiscard]] static std::string prerace_rewardedAd_UnitId_default();
    [[nodiscard]] static std::string postrace_rewardedAd_UnitId_default();

    /// Null only before start-up.
    [[nodiscard]] static GameManager* Instance();

    void Declare(Fields& fields) override;

    /// Returns at once; the scene replaces the present one between two frames.
    static void LoadScene(std::string sceneName);

    /// Enters a single-player race of the profile's current round. False when there is no round, driver or kart to
    /// race with; the menus may have been closed by then.
    bool StartRace();
    /// Enters an online race of the profile's current round with everybody in the room. False without a round.
    bool StartRaceMultiplayer();
    /// Leaves for the podium or the menus, and notes which menu is to open there.
    void ExitRace(bool showTrophySequence, bool showInterstitial);

    /// The player's progress on a round; a number beyond the records gives the nearest. Null for a null round or a
    /// profile without records. Loading from the cloud replaces the records.
    [[nodiscard]] RoundSaveData* GetRoundData(const Round* round) { return playerSettings.GetRoundData(round); }

    [[nodiscard]] bool AudioEnabled() const { return audioEnabled; }
    /// Takes effect at once, without a fade.
    void SetAudioEnabled(bool on);
    /// Unless that track is playing already. While music is off, the track waits silent for it to be switched on.
    void TryPlayMusic(std::string_view trackName) const;

    /// Every score and achievement earned so far; nothing unless the player is signed in.
    void ReportGameServices() const;
    /// Never in the tutorial or the first rounds.
    [[nodiscard]] bool IsInterstitialAllowed() const;

    State state = State::Undefined;  ///< a race's state lasts until the menus have loaded again
    PlayerSettings playerSettings;

    float deviceInputSensitivity = 1.0f;  ///< gain of the tilt steering
    Curve deviceInputCurve;               ///< its response over the tilt, 0..1
    std::string roundPrefix;              ///< the word before a round's number
    int maxRoundPlayable = 1;
    std::string multiplayerServerId;  ///< games with different ids never share a room
    LayerMask raceLightLayers;

    /// Which menu opens when the menus next load.
    bool postRaceSinglePlayer = false;
    bool postRaceMultiplayer = false;
    bool postRaceTutorial = false;

private:
    void OnCreate() override;
    void Update() override;

    void StartUp();
    void OnSceneLoaded(const std::string& sceneName);
    void InitAfterFirstLoadOfMenuScene();
    void InitGameServices();
    void OnMenuSceneLoaded();
    static void OnRaceSceneLoaded();
    void UpdateAudioFade(float deltaTime) const;

    bool audioEnabled = true;
};
