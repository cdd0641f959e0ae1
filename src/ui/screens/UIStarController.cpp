/*
 * Shows a row of stars either at once or popping in one by one. `numStars` links the two ways: the
 * plain one sets it, and the animated one starts from it.
 */
#include "ui/screens/UIStarController.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioController.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float POP_SECONDS = 1.0f;
constexpr float SECONDS_BETWEEN_STARS = 0.3f;

}  // namespace

void UIStarController::Declare(Fields& fields) {
    fields.Require("stars", stars);
    fields.Add("standIn", standIn);
}

// The animated way does not activate the row, so a plain opening has to come first.
void UIStarController::Open(int newStarsNum, bool animated, bool shouldShowStars) {
    if (standIn) standIn->SetActive(!shouldShowStars);
    if (!shouldShowStars) return gameObject().SetActive(false);
    animated ? PopIn(newStarsNum) : Show(newStarsNum);
}

void UIStarController::PopIn(int count) {
    for (int i = numStars; i < std::min(count, static_cast<int>(stars.size())); ++i) {
        // With `numStars` 1 and `count` 3, stars 1 and 2 start after 0.3 and 0.6 seconds.
        const float delay = SECONDS_BETWEEN_STARS * static_cast<float>(i);
        stars[i]->SetLocalScale({});
        Tweens::Scale(*stars[i], 1.0f, POP_SECONDS).SetEase(Ease::OutElastic).SetDelay(delay);
        CallLater(delay, [] { AudioController::Play("star"); });
    }
}

void UIStarController::Show(int count) {
    numStars = count;
    for (int i = 0; i < std::ssize(stars); ++i) {
        // A pop still running would otherwise go on changing the scale set below.
        Tweens::Kill(*stars[i]);
        stars[i]->SetLocalScale(i < numStars ? Vector3::ONE : Vector3{});
    }
    gameObject().SetActive(true);
}
