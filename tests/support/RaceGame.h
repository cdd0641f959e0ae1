#pragma once

#include "core/rounds/Round.h"
#include "race/RaceManager.h"
#include "support/MenuGame.h"
#include "track/items/TrackItem.h"
#include "ui/hud/UIRacingHUD.h"

/// A test in a real race, of a round that it may change first: two laps against three bots, from the back of the grid,
/// with nothing on the road. The player has pedals, and so stands still until the test presses one.
class RaceGame : public MenuGame {
protected:
    RaceGame();

    [[nodiscard]] static RaceManager& race() { return RaceManager::Instance(); }
    [[nodiscard]] static UIRacingHUD& hud() { return *UIRacingHUD::Instance(); }
    [[nodiscard]] static Racer& player() { return *race().LocalPlayer; }
    [[nodiscard]] static VehicleBase& kart() { return *player().Vehicle(); }
    /// In grid order.
    [[nodiscard]] Racer& bot(int index) const { return *bots.at(index); }

    /// Adds an item to the round, on the centre line at spline time `t`.
    void Place(const std::string& templateName, float t,
               TrackItemInfo::CollisionType collision = TrackItemInfo::CollisionType::CollideWithPlayer) const;
    /// The live ones of that template, in track order.
    [[nodiscard]] static std::vector<Handle<TrackItem>> Items(std::string_view templateName);

    /// Straight to the starting grid, without the loading screen.
    void EnterGrid();
    void EnterRace();
    /// As an online race whose controller is the offline one.
    void EnterGridOnline();
    void WaitForState(const std::string& state);
    /// Reports so many crossings of the start line.
    static void CrossLine(Racer& racer, int times);

    Round& setup = *round(1);

private:
    RacerList bots;
};
