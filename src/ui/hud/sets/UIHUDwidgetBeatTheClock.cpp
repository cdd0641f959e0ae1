/*
 * Turns a needle once round a dial during the countdown, and greys each star when the time left
 * falls below its objective. `OnOpen` works out the degrees per second first, because `TurnAfter`
 * places both the stars and the needle by that rate. From then on `Update` follows the racer's
 * total time.
 */
#include "ui/hud/sets/UIHUDwidgetBeatTheClock.h"

#include "core/rounds/Round.h"
#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "race/Racer.h"
#include "race/items/Pickup.h"

namespace {
constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_SECONDS = 0.1f;   ///< each way
constexpr float NEEDLE_TURN = -360.0f;  ///< degrees about z, the way a clock's hands go, in the whole countdown
}  // namespace

void UIHUDwidgetBeatTheClock::Star::Declare(Fields& fields) {
    HudObjective::Declare(fields);
    fields.Require("RotObj", RotObj);
    fields.Require("sprites", sprites);
}

void UIHUDwidgetBeatTheClock::Declare(Fields& fields) {
    fields.Require("clock", clock);
    fields.Require("needle", needle);
    fields.Require("stars", stars);
}

void UIHUDwidgetBeatTheClock::OnOpen() {
    // Without a countdown the rate is 0, which avoids a division by zero and leaves needle and
    // stars unturned.
    totalTimeToDegrees = round->countDownTime > 0.0f ? NEEDLE_TURN / round->countDownTime : 0.0f;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // An objective is the time that must be left. In a countdown of 60 s, one of 15 is lost
        // after 45, at 45 * -6 = -270 degrees.
        const Quaternion turn = TurnAfter(round->countDownTime - round->starObjectives[i]);
        stars[i].RotObj->SetLocalRotation(turn);
        // Undoes the arm's turn, so that the star stays upright wherever it sits on the dial.
        stars[i].sprites->SetLocalRotation(turn.Inverse());
        stars[i].SetGold(true);
    }
    ResetDial();
}

void UIHUDwidgetBeatTheClock::Update() {
    if (!IsOpen()) return;
    needle->SetLocalRotation(TurnAfter(Math::Clamp(racer->TotalRaceTime, 0.0f, round->countDownTime)));
    const float timeLeft = round->countDownTime - racer->TotalRaceTime;
    for (std::size_t i = 0; i < stars.size(); ++i) stars[i].SetGold(timeLeft >= round->starObjectives[i]);
}

void UIHUDwidgetBeatTheClock::OnPickupItem(const TrackItemInfo& item) {
    if (item.templateName != Pickup::CLOCK) return;
    // A pulse that began during another would come back to a swollen dial.
    ResetDial();
    Tweens::Scale(*clock, PULSE_SCALE, PULSE_SECONDS).SetEase(Ease::OutQuad).SetLoops(2, Tween::Loop::Yoyo);
}

void UIHUDwidgetBeatTheClock::ResetDial() {
    Tweens::Kill(*clock);
    clock->SetLocalScale(Vector3::ONE);
}

Quaternion UIHUDwidgetBeatTheClock::TurnAfter(float seconds) const {
    return Quaternion::Euler(0.0f, 0.0f, seconds * totalTimeToDegrees);
}
