/*
 * Slides a card up from below the screen over a backdrop that dims, and drops it away again. The
 * panel's interactive flag doubles as the state: SlideIn sets it, Close clears it, and a popup
 * that is shown without it counts as closing. Both begin by killing the tweens under way, so
 * either may cut the other short.
 */
#include "ui/popups/SlidingPopup.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioController.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

namespace {

constexpr Vector3 BELOW_SCREEN{0.0f, -1500.0f, 0.0f};
constexpr float SLIDE_SECONDS = 0.7f;
constexpr float DIM_SECONDS = 0.4f;
constexpr float DIM_ALPHA = 0.7f;

}  // namespace

void SlidingPopup::Declare(Fields& fields) {
    fields.Require("popup", popup);
    fields.Require("background", background);
    fields.Handler("OnCloseBtn", [this] { OnCloseBtn(); });
    panel = GetComponent<Panel>();
    if (!panel) fields.Fail("needs a Panel on its object");
}

void SlidingPopup::SlideIn() {
    StopSliding();
    panel->interactive = true;
    popup->SetLocalPosition(BELOW_SCREEN);
    background->SetAlpha(0.0f);
    gameObject().SetActive(true);
    AudioController::Play("whoosh");
    Tweens::Fade(*background, DIM_ALPHA, DIM_SECONDS).SetEase(Ease::OutQuad);
    Tweens::MoveLocal(*popup, {}, SLIDE_SECONDS).SetEase(Ease::OutBack);
}

void SlidingPopup::Close() {
    StopSliding();
    panel->interactive = false;
    gameObject().SetActive(true);
    Tweens::Fade(*background, 0.0f, DIM_SECONDS).SetEase(Ease::InQuad);
    Tweens::MoveLocal(*popup, BELOW_SCREEN, SLIDE_SECONDS).SetEase(Ease::InBack).OnComplete([this] {
        // Hidden first, so that an OnSlidOut that shows this popup again is not undone.
        gameObject().SetActive(false);
        OnSlidOut();
    });
}

void SlidingPopup::OnBackKey() {
    // Another press during the slide out is dropped, as it would start the exit's full time over
    // again.
    if (!IsClosing()) OnCloseBtn();
}

bool SlidingPopup::IsClosing() const {
    return IsShown() && !panel->interactive;
}

void SlidingPopup::StopSliding() {
    Tweens::Kill(*popup);
    Tweens::Kill(*background);
}
