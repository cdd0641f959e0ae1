/*
 * Shows one question at a time and hands its answer to a callback. Open stores the callback, Ask
 * may change the text while it waits, and Answer closes the popup and reports.
 */
#include "services/game_services/UIQuestionPopup.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"

void UIQuestionPopup::Declare(Fields& fields) {
    SlidingPopup::Declare(fields);
    fields.Require("titleLabel", titleLabel);
    fields.Require("messageLabel", messageLabel);
    fields.Require("agreeButton", agreeButton);
    fields.Handler("OnAgreeBtn", [this] { Answer(true); });
}

void UIQuestionPopup::Open(std::string_view title, std::string_view message, std::function<void(bool)> answer) {
    // A question still waiting is declined here rather than forgotten.
    Invoke(std::exchange(onAnswer, std::move(answer)), false);
    titleLabel->SetText(title);
    Ask(message, {});
    SlideIn();
}

void UIQuestionPopup::Ask(std::string_view message, std::string_view agreeText) {
    messageLabel->SetText(message);
    agreeButton->SetActive(!agreeText.empty());
    agreeButton->GetComponentInChildren<Label>()->SetText(agreeText);
}

void UIQuestionPopup::Answer(bool agreed) {
    Close();
    // Emptied before the call, so a question is answered once and the callback may open the next
    // one.
    Invoke(std::exchange(onAnswer, {}), agreed);
}
