/*
 * Moves one tween's clock and turns it into a play number and a progress within that play, then
 * applies the eased value and completes after the last play.
 */
#include "engine/tween/TweenState.h"

#include <cmath>

void TweenState::Advance(float seconds) {
    elapsed += seconds;
    if (elapsed < 0.0) return;
    if (!apply) apply = begin();

    const bool finished = duration <= 0.0f || (plays >= 0 && elapsed >= static_cast<double>(duration) * plays);
    // With a duration of 2 and 3 plays, 5 seconds give play 2 at 0.5; from 6 seconds on it stays
    // at play 2 with progress 1.
    const double play = finished ? plays - 1 : std::floor(elapsed / duration);
    const auto t = finished ? 1.0f : static_cast<float>(elapsed / duration - play);
    // Odd plays run backwards, so a yoyo of two plays finishes at its starting value.
    const bool returning = loop == Tween::Loop::Yoyo && std::fmod(play, 2.0) == 1.0;
    apply(Eased(ease, returning ? 1.0f - t : t));

    // Applying the value may have killed the tween or destroyed its target, and then nothing is
    // completed.
    if (!finished || !IsActive()) return;
    ended = true;
    Invoke(onComplete);
}
