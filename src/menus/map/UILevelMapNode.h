#pragma once

#include "core/rounds/Round.h"
#include "engine/math/Color.h"
#include "ui/UIsingletonAccess.h"

/// One round on the level map: nothing while it is hidden, then a padlock, then its number and its stars.
class UILevelMapNode : public UIsingletonAccess {
public:
    struct Skin {
        void Declare(Fields& fields);

        std::shared_ptr<const Texture> sprite;
        Color NumColor = Color::BLACK;
    };

    void Declare(Fields& fields) override;

    [[nodiscard]] virtual std::shared_ptr<Round> round() const { return round_; }
    void SetRound(std::shared_ptr<Round> round);
    /// The round's record in the profile; null without one.
    [[nodiscard]] RoundSaveData* RoundData() const;

    /// Takes the look of the round's record, without animation.
    void Refresh();
    void ChangeState(Round::State state, bool animated);
    void Hide();
    void Lock(bool animated);
    void Unlock(bool animated);
    void RefreshStars();
    /// Pops the round's stars in one by one.
    void RevealStars();

    void OnClick();

    Handle<Transform> portraitAnchor;

private:
    void OnDisable() override;

    [[nodiscard]] static UILevelMapController& map();
    /// The node's parent at rest, and while it animates.
    [[nodiscard]] static Transform& staticContainer();
    [[nodiscard]] static Transform& nonstaticContainer();
    [[nodiscard]] const Skin& skin() const;
    [[nodiscard]] int SavedStars() const;
    void ShowParts(Round::State state);
    void PopIn(Transform& part);
    Routine PlayStarReveal();

    Handle<Label> numLabel;
    Handle<GameObject> starsContainer, lockedSprite, shadow;
    std::vector<Handle<GameObject>> stars;
    Handle<Sprite> unlockedSprite;
    Handle<Button> btn;

    std::shared_ptr<Round> round_;
};
