/*
 * Shows the player's balances and animates gains into them. AddCurrencyAnim expects the profile to
 * be credited already and counts up from the old amount: CountUp launches icons at intervals, and
 * each one updates the label as it lands, capped at the current balance. AddSingleCurrency works
 * the other way round and credits the profile on landing. While ignoreChanges is set, Refresh
 * leaves the display alone; CancelAnimations clears it and puts the true balances back.
 */
#include "menus/currency/UICurrencyDisplay.h"

#include "core/GameManager.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioController.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/loading/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "menus/currency/UIGemConvertPopup.h"
#include "ui/UImanager.h"
#include "ui/popups/UIPopupsContainer.h"

namespace {

constexpr float STEPS_PER_COUNT = 80.0f;
constexpr float COMPLETION_DELAY = 0.5f;

constexpr float FLIGHT_SECONDS = 0.5f;
constexpr float START_SCATTER = 0.1f;  ///< world units
constexpr float END_SCATTER = 0.02f;

constexpr float PULSE_SCALE = 1.3f;
constexpr float PULSE_SECONDS = 0.2f;
constexpr float PULSE_DELAY = 0.25f;

}  // namespace

void UICurrencyDisplay::currencyTemplate::Declare(Fields& fields) {
    fields.Require("label", label);
    fields.Require("prefab", prefab);
    fields.Require("target", target);
    fields.Require("icon", icon);
    fields.Require("soundName", soundName);
}

void UICurrencyDisplay::Declare(Fields& fields) {
    UItransition::Declare(fields);
    fields.Require("flyingCurrencyContainer", flyingCurrencyContainer);
    fields.Require("currencies", currencies);
    fields.Require("coinDoublerSprite", coinDoublerSprite);
    fields.Add("useGems", useGems);
}

void UICurrencyDisplay::Open() {
    const bool inMenus = game().state == GameManager::State::Undefined || game().state == GameManager::State::Menu;
    // When gems are not in use, a player who still holds some gets the conversion popup, but only
    // in the menus.
    if (!useGems && inMenus && profile().gems() > 0) UI().popups->gemConvertPopup->Open();
    UItransition::Open();
}

void UICurrencyDisplay::Refresh() {
    if (ignoreChanges) return;
    Show(CurrencyType::coins, profile().coins());
    if (useGems) Show(CurrencyType::gems, profile().gems());
    coinDoublerSprite->SetAlpha(profile().coinDoubler ? 1.0f : 0.0f);
}

int UICurrencyDisplay::DisplayedTextToInt(std::string text) {
    // "12,500" becomes 12500, and text that does not parse counts as 0.
    std::erase(text, ',');
    return Text::Parse<int>(text).value_or(0);
}

int UICurrencyDisplay::Displayed(CurrencyType type) const {
    return DisplayedTextToInt(Of(type).label->text());
}

void UICurrencyDisplay::Show(CurrencyType type, int amount) const {
    Of(type).label->SetText(Text::WithThousands(amount));
}

std::shared_ptr<const Texture> UICurrencyDisplay::GetCurrencySprite(CurrencyType currency) const {
    return Of(currency).icon;
}

int UICurrencyDisplay::CountStep(int gain) {
    // A gain of 400 gives a step of 5 and takes 80 steps; a gain of 30 is raised to the minimum
    // step of 1 and takes 30.
    return Math::RoundToInt(std::max(static_cast<float>(gain) / STEPS_PER_COUNT, 1.0f));
}

void UICurrencyDisplay::AddCurrencyAnim(int FromAmount, Vector3 fromPos, CurrencyType type) {
    // Only the animation is dropped, as this method does not touch the balance.
    if (!IsShown()) return Log::Warning("The currency display is hidden, so it cannot count up a gain");
    StartRoutine(CountUp(FromAmount, fromPos, type));
}

Routine UICurrencyDisplay::CountUp(int from, Vector3 spawnPt, CurrencyType type) {
    const auto balance = [type] { return profile().GetCurrencyAmount(type); };
    animating = true;
    // Drops a callback left from an earlier count, so one meant for this count must be set after
    // this has run.
    OnAnimationComplete = nullptr;
    PulseLabel(type);
    AudioController::Play(Of(type).soundName);

    // An icon shows the count as it stands when the icon lands, which may be after this routine has gone.
    const auto count = std::make_shared<int>(from);
    // Money may be spent while icons are in the air.
    const auto showCount = [this, type, count, balance] { Show(type, std::min(*count, balance())); };
    const int step = CountStep(balance() - from);
    // The balance is read afresh on each pass, so spending can end the count early and a further
    // gain extends it. The last step is cut to fit: a gain of 402 in steps of 5 ends with a 2.
    while (*count < balance()) {
        *count += std::min(step, balance() - *count);
        if (spawnPt != Vector3{}) SpawnFlyingCurrency(spawnPt, type, showCount);
        co_await WaitForSeconds{COUNT_INTERVAL};
    }

    AudioController::Stop(Of(type).soundName);
    Show(type, balance());
    animating = false;
    if (!OnAnimationComplete) co_return;
    // As long as an icon's flight, so the last icon can land before the callback runs.
    co_await WaitForSeconds{COMPLETION_DELAY};
    Invoke(OnAnimationComplete);
}

void UICurrencyDisplay::AddSingleCurrency(Vector3 fromPos, CurrencyType type) {
    SpawnFlyingCurrency(fromPos, type, [this, type] {
        PulseLabel(type);
        if (type == CurrencyType::coins) {
            profile().AddCoins(1, true);
        } else {
            profile().AddGems(1);
        }
    });
}

void UICurrencyDisplay::CancelAnimations() {
    for (const char* sound : {"Coins27", "coins_multiple", "gem1"}) AudioController::Stop(sound);
    // Must be cleared before Refresh, which returns early while it is set.
    ignoreChanges = false;
    animating = false;
    OnAnimationComplete = nullptr;
    Refresh();
    StopAllRoutines();
}

void UICurrencyDisplay::SpawnFlyingCurrency(Vector3 startPos, CurrencyType type, Callback OnComplete) {
    // Normalising puts the offset on the sphere's surface, so icons start 0.1 units from the given
    // point, in varying directions.
    const Vector3 start = startPos + scatter.InsideUnitSphere().Normalized() * START_SCATTER;
    const Vector3 end = Of(type).target->position() + scatter.InsideUnitSphere().Normalized() * END_SCATTER;
    const Handle<GameObject> icon = Of(type).prefab->Instantiate(flyingCurrencyContainer.get());
    icon->transform().SetPosition(start);
    Tweens::Move(icon->transform(), end, FLIGHT_SECONDS).SetEase(Ease::OutQuad).OnComplete([icon, OnComplete] {
        icon->Destroy();
        OnComplete();
    });
}

void UICurrencyDisplay::PulseLabel(CurrencyType type) const {
    Transform& label = Of(type).label->transform();
    // A pulse that began on top of another would take the swollen size for its resting one.
    Tweens::Kill(label);
    label.SetLocalScale(Vector3::ONE);
    // The two yoyo loops swell the label to 1.3 and bring it back to 1, at 0.2 seconds each way.
    Tweens::Scale(label, PULSE_SCALE, PULSE_SECONDS)
        .SetEase(Ease::InQuad)
        .SetLoops(2, Tween::Loop::Yoyo)
        .SetDelay(PULSE_DELAY);
}
