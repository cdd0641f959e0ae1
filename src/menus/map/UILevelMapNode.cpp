/*
 * Draws one round's node from its saved record and animates changes to it. State changes go
 * through `Hide`, `Lock` and `Unlock`, which rest on `ShowParts` for what is visible. The animated
 * paths, `PopIn` and `PlayStarReveal`, move the node into the map's container for animating nodes
 * and put it back when done. Nothing here writes the record, so it must hold the new stars before
 * `RevealStars` pops them in.
 */
#include "menus/map/UILevelMapNode.h"

#include "core/GameManager.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioController.h"
#include "engine/render/resources/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "menus/UIModeMenu.h"
#include "menus/map/UILevelMapController.h"

namespace {

constexpr float POP_SECONDS = 1.0f;
constexpr float REVEAL_DELAY = 1.0f;
constexpr float REVEAL_STAGGER = 0.1f;
constexpr float REVEAL_LINGER = 4.0f;

Tween Pop(Transform& part) {
    // Shrunk at once, so that the part doesn't flash at full size before the tween grows it.
    part.SetLocalScale({});
    return Tweens::Scale(part, 1.0f, POP_SECONDS).SetEase(Ease::OutElastic);
}

}  // namespace

void UILevelMapNode::Skin::Declare(Fields& fields) {
    fields.Require("sprite", sprite);
    fields.Add("NumColor", NumColor);
}

void UILevelMapNode::Declare(Fields& fields) {
    fields.Require("numLabel", numLabel);
    fields.Require("starsContainer", starsContainer);
    fields.Require("stars", stars);
    fields.Require("lockedSprite", lockedSprite);
    fields.Require("unlockedSprite", unlockedSprite);
    fields.Require("shadow", shadow);
    fields.Require("btn", btn);
    fields.Require("portraitAnchor", portraitAnchor);
    fields.Handler("OnClick", [this] { OnClick(); });
}

UILevelMapController& UILevelMapNode::map() {
    return *UI().modeMenu->singleplayerMenu->levelMap;
}

Transform& UILevelMapNode::staticContainer() {
    return map().nodesContainer->transform();
}

Transform& UILevelMapNode::nonstaticContainer() {
    return *map().animatedNodesContainer;
}

const UILevelMapNode::Skin& UILevelMapNode::skin() const {
    // `at` throws when the list has no skin for the round's type.
    return map().nodeSkins.at(static_cast<size_t>(round()->nodeSkin));
}

void UILevelMapNode::SetRound(std::shared_ptr<Round> round) {
    // Stored first, since `Refresh` reads the record through `round()`.
    round_ = std::move(round);
    Refresh();
}

RoundSaveData* UILevelMapNode::RoundData() const {
    return game().GetRoundData(round().get());
}

int UILevelMapNode::SavedStars() const {
    const RoundSaveData* record = RoundData();
    return record ? record->stars() : 0;
}

void UILevelMapNode::Refresh() {
    const RoundSaveData* record = RoundData();
    // A round without a record looks hidden; its number and stars are left as they were.
    if (!record) return Hide();
    ChangeState(record->state, false);
    // Done for a locked round too; `starsContainer` keeps its stars out of sight.
    RefreshStars();
    numLabel->SetText(std::to_string(round()->roundNumber()));
}

void UILevelMapNode::ChangeState(Round::State state, bool animated) {
    switch (state) {
        case Round::State::hidden: return Hide();
        case Round::State::locked: return Lock(animated);
        case Round::State::unlocked: return Unlock(animated);
    }
}

void UILevelMapNode::Hide() {
    ShowParts(Round::State::hidden);
}

void UILevelMapNode::Lock(bool animated) {
    ShowParts(Round::State::locked);
    if (animated) PopIn(lockedSprite->transform());
}

void UILevelMapNode::Unlock(bool animated) {
    ShowParts(Round::State::unlocked);
    numLabel->color = skin().NumColor;
    // The map's nodes are all made alike, so every unlock puts on the skin, or a round unlocked in an earlier run would
    // wear the first skin under its own number's colour.
    btn->SetImage(skin().sprite);
    // The look is complete by here; animation adds only the sound and the pop.
    if (!animated) return;
    AudioController::Play("unlock");
    PopIn(unlockedSprite->transform());
}

void UILevelMapNode::ShowParts(Round::State state) {
    const bool unlocked = state == Round::State::unlocked;
    shadow->SetActive(state != Round::State::hidden);
    lockedSprite->SetActive(state == Round::State::locked);
    unlockedSprite->gameObject().SetActive(unlocked);
    starsContainer->SetActive(unlocked);
    // Only an unlocked node takes taps.
    btn->SetEnabled(unlocked);
}

void UILevelMapNode::PopIn(Transform& part) {
    transform().SetParent(&nonstaticContainer());
    Pop(part).OnComplete([this] { transform().SetParent(&staticContainer()); });
}

void UILevelMapNode::RefreshStars() {
    const int saved = SavedStars();
    // With 2 stars saved, 0 and 1 are on and the rest off.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < saved);
}

void UILevelMapNode::RevealStars() {
    if (IsShown()) StartRoutine(PlayStarReveal());
}

Routine UILevelMapNode::PlayStarReveal() {
    transform().SetParent(&nonstaticContainer());
    // Shrunk before the delay, so stars from an earlier result vanish until their turn.
    for (const auto& star : stars) star->transform().SetLocalScale({});
    co_await WaitForSeconds{REVEAL_DELAY};

    RefreshStars();
    for (int i = 0; i < SavedStars(); ++i) {
        // The waits add up: three stars would start 0, 0.1 and 0.3 seconds after the delay.
        co_await WaitForSeconds{REVEAL_STAGGER * static_cast<float>(i)};
        Pop(stars[i]->transform());
        AudioController::Play("star");
    }
    // Longer than a pop takes, so the last star has finished growing before the scales are set and
    // the node goes back.
    co_await WaitForSeconds{REVEAL_LINGER};
    for (const auto& star : stars) star->transform().SetLocalScale(Vector3::ONE);
    transform().SetParent(&staticContainer());
}

void UILevelMapNode::OnDisable() {
    // Hiding the map ends a reveal, which would leave the stars that it had not reached too small to see.
    for (const auto& star : stars) {
        if (star) star->transform().SetLocalScale(Vector3::ONE);
    }
}

void UILevelMapNode::OnClick() {
    map().OnRoundSelected(this);
}
