#include "menus/shop/upgrades/UIupgradeBtnController.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"

void UIupgradeBtnController::Declare(Fields& fields) {
    fields.Require("creditsLabel", creditsLabel);
    fields.Require("upgradesAvailable", upgradesAvailable);
    fields.Add("tweenGroup", tweenGroup);
}

void UIupgradeBtnController::Init() {
    tweens.Collect(gameObject(), tweenGroup);
    tweens.Rewind();
}

void UIupgradeBtnController::Refresh(int amount) {
    creditsLabel->SetText(std::to_string(amount));
}

void UIupgradeBtnController::Expand() {
    expanded_ = true;
    upgradesAvailable->SetActive(false);
    tweens.PlayForward([this] { OnOpened.Raise(); });
}

void UIupgradeBtnController::Collapse(bool playTransition) {
    expanded_ = false;
    if (!playTransition || !gameObject().activeInHierarchy()) {
        tweens.Rewind();
        upgradesAvailable->SetActive(true);
        return;
    }
    tweens.PlayReverse([this] {
        upgradesAvailable->SetActive(true);
        OnClosed.Raise();
    });
}
