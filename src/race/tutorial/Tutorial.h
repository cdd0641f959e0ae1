#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "ui/popups/AvatarPopup.h"

/// Walks a new player from the start menu through one race and the shop to the level map. The screens ask for a step
/// when its moment comes; closing a step's message leads on to whatever follows it.
class Tutorial final : public Component {
public:
    enum class StepId { Greeting, Challenge, ChooseControls, Praise, Gift, Farewell };

    struct Step {
        enum class Mode { avatarPopup, showSomeObject };

        void Declare(Fields& fields);

        Mode mode = Mode::avatarPopup;
        AvatarPopup avatarPopup;
        Handle<GameObject> objectToShow;
        Callback OnComplete;  ///< when the player closes the message
        bool shown = false;   ///< for this run only, so that an interrupted tutorial starts again from the greeting
    };

    /// Empty when the start-up scene has no tutorial.
    [[nodiscard]] static const Handle<Tutorial>& Instance();
    [[nodiscard]] static bool active();
    /// Shows a step of the running tutorial, once. True when it was shown now.
    static bool DoStep(StepId id);
    /// Ends the tutorial at once, with all that finishing it would have given.
    static void SkipTutorial();

    void Declare(Fields& fields) override;

    /// Gives the steps their texts and completions.
    void Init();

private:
    void OnCreate() override;

    [[nodiscard]] Step& step(StepId id) { return steps.at(static_cast<std::size_t>(id)); }
    void Script(StepId id, std::string text, Callback onComplete);

    /// One for each `StepId`, the last of which is `Farewell`.
    static constexpr std::size_t STEP_COUNT = static_cast<std::size_t>(StepId::Farewell) + 1;

    std::array<Step, STEP_COUNT> steps;
};
