#pragma once

#include <array>

#include "core/catalogue/CurrencyType.h"
#include "engine/math/RandomStream.h"
#include "ui/UItransition.h"

class Template;

/// The one coin and gem counter, which also shows every gain as icons flying into it.
///
/// To show a gain: read `coinsDisplayed`, add the money to the profile, then call `AddCurrencyAnim` with what was read.
/// Positions are in the interface's world space, where the screen spans heights -1 to 1.
class UICurrencyDisplay : public UItransition {
public:
    /// While set the counter stays as it is, so that the results can count up what the finish has already paid.
    static inline bool ignoreChanges = false;

    void Declare(Fields& fields) override;

    /// A counter without gems first offers to convert those that the player holds, unless a race is on.
    void Open() override;
    void Refresh();
    [[nodiscard]] int coinsDisplayed() const { return Displayed(CurrencyType::coins); }
    [[nodiscard]] int gemsDisplayed() const { return Displayed(CurrencyType::gems); }
    /// 0 for a text that is no number.
    [[nodiscard]] static int DisplayedTextToInt(std::string text);
    [[nodiscard]] std::shared_ptr<const Texture> GetCurrencySprite(CurrencyType currency) const;

    /// Counts from `FromAmount` up to the profile's balance. From the origin, no icons fly.
    void AddCurrencyAnim(int FromAmount, Vector3 fromPos, CurrencyType type);
    /// Flies one icon, which pays one unit when it lands.
    void AddSingleCurrency(Vector3 fromPos, CurrencyType type);
    /// Icons that are in the air still land.
    void CancelAnimations();
    [[nodiscard]] bool IsAnimating() const { return animating; }

    /// The step by which a gain is counted up, so that a large one takes no longer than a small one.
    [[nodiscard]] static int CountStep(int gain);
    static constexpr float COUNT_INTERVAL = 0.025f;  ///< seconds between steps

    bool useGems = false;
    Callback OnAnimationComplete;  ///< set it after starting a count-up

private:
    struct currencyTemplate {
        void Declare(Fields& fields);

        Handle<Label> label;
        std::shared_ptr<const Template> prefab;  ///< the flying icon
        Handle<Transform> target;
        std::shared_ptr<const Texture> icon;
        std::string soundName;
    };

    [[nodiscard]] const currencyTemplate& Of(CurrencyType type) const { return currencies[static_cast<int>(type)]; }
    [[nodiscard]] int Displayed(CurrencyType type) const;
    void Show(CurrencyType type, int amount) const;
    Routine CountUp(int from, Vector3 spawnPt, CurrencyType type);
    void SpawnFlyingCurrency(Vector3 startPos, CurrencyType type, Callback OnComplete);
    void PulseLabel(CurrencyType type) const;

    Handle<Transform> flyingCurrencyContainer;
    std::array<currencyTemplate, 2> currencies;
    Handle<Sprite> coinDoublerSprite;
    RandomStream scatter;
    bool animating = false;
};
