#include "ui/screens/LoadingCard.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"

namespace {

constexpr float SECONDS_PER_DOT = 0.3f;
constexpr int MAX_DOTS = 3;

}  // namespace

void LoadingCard::Declare(Fields& fields) {
    fields.Require("loadingText", loadingText);
    panel = GetComponent<Panel>();
    if (!panel) fields.Fail("needs a Panel on its object");
}

void LoadingCard::FadeIn(float seconds, Callback onOpaque) {
    Tweens::Kill(*panel);
    gameObject().SetActive(false);
    panel->SetAlpha(0.0f);
    gameObject().SetActive(true);
    Tweens::Fade(*panel, 1.0f, seconds).OnComplete(std::move(onOpaque));
}

void LoadingCard::FadeOut(float delay, float seconds, Callback onHidden) {
    Tweens::Fade(*panel, 0.0f, seconds).SetDelay(delay).OnComplete([this, onHidden = std::move(onHidden)] {
        gameObject().SetActive(false);
        Invoke(onHidden);
    });
}

void LoadingCard::OnEnable() {
    StartRoutine(CycleLoadingText());
}

Routine LoadingCard::CycleLoadingText() {
    for (int dots = 0;; dots = (dots + 1) % (MAX_DOTS + 1)) {
        loadingText->SetText("LOADING" + std::string(dots, '.'));
        co_await WaitForSecondsRealtime{SECONDS_PER_DOT};
    }
}
