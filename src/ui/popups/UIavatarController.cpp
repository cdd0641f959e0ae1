/*
 * Shows one message at a time in a speech bubble, and gives the message's gift when it goes.
 * ShowPopup pauses a race, copies the message into activePopup and lays out bubble and button from
 * that copy. The buttons and the back key all end in Close, which hides the bubble, gives the gift
 * and then tells the listeners. A quit under a show-once message takes a shorter way, with the
 * gift and a save but no callbacks.
 */
#include "ui/popups/UIavatarController.h"

#include "core/catalogue/GameData.h"
#include "core/save/GameSaver.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioController.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/input/Lifecycle.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "menus/currency/UIBuyCurrencyMenu.h"
#include "menus/currency/UICurrencyDisplay.h"
#include "race/RaceManager.h"
#include "ui/UImanager.h"
#include "ui/overlay/UICommonElements.h"

namespace {

using ButtonMode = AvatarPopup::ButtonTemplate::buttonMode;

// Heights above the bubble's bottom edge.
constexpr float TEXT_FLOOR = 100.0f;
constexpr float TEXT_FLOOR_ABOVE_BUTTON = 350.0f;
constexpr float TEXT_FLOOR_ABOVE_PICTURE = 940.0f;
constexpr float PICTURE_FLOOR = 330.0f;

// Both keys must equal the saveKey of a catalogue item exactly; with no match GiveCosmetic gives
// nothing and reports nothing.
constexpr std::string_view CHAMPION_HELMET = "359f1a31-2b7e-4bf1-b15c-6e7c160d21f3";
constexpr std::string_view CHAMPION_SUIT = "dd5b19a2-5d92-46dd-97ad-17d9d3d7c818";

// How far above the bottom edge the text must end, by what lies beneath it. A picture decides
// before the button does. In a bubble 1200 high whose label starts 60 below the top, a button
// alone leaves 1200 - 60 - 350 = 790 for the text.
float TextFloor(const AvatarPopup& popup) {
    if (popup.graphic) return TEXT_FLOOR_ABOVE_PICTURE;
    return popup.middleButton.mode == ButtonMode::none ? TEXT_FLOOR : TEXT_FLOOR_ABOVE_BUTTON;
}

void GiveCosmetic(CosmeticData::CosmeticType type, std::string_view saveKey) {
    for (const auto& item : GameData::CosmeticsOf(type)) {
        if (item->saveKey == saveKey) item->SetPurchased(true);
    }
}

}  // namespace

void UIavatarController::ButtonWidgetTemplate::Declare(Fields& fields) {
    fields.Require("button", button);
    fields.Require("label", label);
    fields.Require("currency", currency);
}

void UIavatarController::Declare(Fields& fields) {
    fields.Require("bubbleSprite", bubbleSprite);
    fields.Require("bubbleTextLabel", bubbleTextLabel);
    fields.Require("graphicSprite", graphicSprite);
    fields.Require("graphicHeadingLabel", graphicHeadingLabel);
    fields.Require("bubbleFoot", bubbleFoot);
    fields.Require("button", button);
    fields.Handler("OnCloseBtn", [this] { Close(CallbackType::closed); });
    fields.Handler("OnLeftBtn", [this] { Close(CallbackType::leftBtn); });
    fields.Handler("OnMiddleBtn", [this] { Close(CallbackType::middleBtn); });
    fields.Handler("OnRightBtn", [this] { Close(CallbackType::rightBtn); });
}

void UIavatarController::OnCreate() {
    // A show-once message counts as shown from the moment it appears, so a game that ends under it gives the gift then
    // or never. Any other comes back, and gives its gift when it is closed.
    Lifecycle::OnQuit.Subscribe(this, [this] {
        // activePopup still holds the last message after it has closed, so only the active flag
        // tells a message on show from one whose gift is already given.
        if (!gameObject().activeSelf() || !activePopup.showOnlyOnce) return;
        // Hidden before the gift, so that a further quit event stops at the check above and does
        // not give it twice.
        gameObject().SetActive(false);
        RunSpecialAction();
        GameSaver::SoftSave();
    });
}

void UIavatarController::ShowPopup(Popup& popup, ::Callback onComplete) {
    RaceManager& race = RaceManager::Instance();
    if (race.currentState() == "Racing" || race.currentState() == "StartingGrid") race.Pause();

    // The mark goes on the caller's own popup, hence the non-const reference; activePopup is only
    // a copy.
    if (popup.showOnlyOnce) popup.shown = true;
    activePopup = popup;
    OnComplete = std::move(onComplete);
    BuildBubble();
    BuildButton();
    AudioController::Play("popup");
    gameObject().SetActive(true);
}

void UIavatarController::Close(CallbackType callback) {
    RaceManager& race = RaceManager::Instance();
    if (race.currentState() == "PausedRace" || race.currentState() == "PausedStartingGrid") race.Unpause();

    gameObject().SetActive(false);
    RunSpecialAction();
    Callback.Raise(callback);
    // Listeners hear a single close and have to subscribe anew for the next message.
    Callback.Clear();
    // Comes last because a completion may call ShowPopup, which overwrites the activePopup that
    // the gift is read from.
    Invoke(OnComplete);
}

void UIavatarController::BuildBubble() {
    const auto height = static_cast<float>(activePopup.bubbleHeight);
    Transform& bubble = bubbleSprite->transform();
    bubble.SetLocalPosition({bubble.localPosition().x, static_cast<float>(activePopup.bubbleTopPos), 0.0f});
    bubbleSprite->size.y = height;
    // Measured from the top edge, so the bottom edge of a bubble 1200 high is at y = -1200.
    bubbleFoot->SetLocalPosition({0.0f, -height, 0.0f});

    // The bubble and its text both hang from their top edges.
    bubbleTextLabel->size.y = height + bubbleTextLabel->transform().localPosition().y - TextFloor(activePopup);
    bubbleTextLabel->SetText(activePopup.text);

    // Set even when the message has no picture, so that the one before it does not leave its own
    // behind.
    graphicSprite->image = activePopup.graphic;
    // For a height of 1200 this is 330 - 1200 = -870, which is 330 above the bottom edge.
    graphicSprite->transform().SetLocalPosition({0.0f, PICTURE_FLOOR - height, 0.0f});
    graphicHeadingLabel->SetText(activePopup.subText);
}

void UIavatarController::BuildButton() {
    const Popup::ButtonTemplate& look = activePopup.middleButton;
    button.button->gameObject().SetActive(look.mode != ButtonMode::none);
    button.button->SetColor(look.color);

    const bool showsMoney = look.mode == ButtonMode::currency;
    button.currency->image = UI().common->currencyDisplay->GetCurrencySprite(activePopup.currency);
    // The icon is hidden by its alpha alone; its object stays active in every mode.
    button.currency->SetAlpha(showsMoney ? 1.0f : 0.0f);
    button.label->align = look.mode == ButtonMode::time ? Pivot::Left : Pivot::Center;
    // In currency mode the message's own amount replaces the button's text. RunSpecialAction gives
    // that same amount, so the label and a gift of gems or coins agree.
    button.label->SetText(showsMoney ? Text::WithThousands(activePopup.amount) : look.text);
}

void UIavatarController::RunSpecialAction() {
    const Vector3 fromButton = button.button->transform().position();
    switch (activePopup.specialAction) {
        using enum Popup::SpecialActionType;
        case none: return;
        case GiftGems: return UIBuyCurrencyMenu::GiftGems(activePopup.amount, fromButton);
        case GiftCoins: return UIBuyCurrencyMenu::GiftCoins(activePopup.amount, fromButton);
        case ChampionshipPrize:
            Log::Info("Gift champ prize");
            GiveCosmetic(CosmeticData::CosmeticType::Helmet, CHAMPION_HELMET);
            GiveCosmetic(CosmeticData::CosmeticType::RacingSuit, CHAMPION_SUIT);
    }
}
