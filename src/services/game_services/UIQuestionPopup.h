#pragma once

#include "ui/popups/SlidingPopup.h"

/// A message with one button to agree; closing it declines.
class UIQuestionPopup final : public SlidingPopup {
public:
    void Declare(Fields& fields) override;

    /// It cannot be agreed to until there is a question.
    void Open(std::string_view title, std::string_view message, std::function<void(bool)> answer);
    /// An empty `agreeText` hides the button.
    void Ask(std::string_view message, std::string_view agreeText);
    void OnCloseBtn() override { Answer(false); }

private:
    void Answer(bool agreed);

    Handle<Label> titleLabel;
    Handle<Label> messageLabel;
    Handle<GameObject> agreeButton;
    std::function<void(bool)> onAnswer;
};
