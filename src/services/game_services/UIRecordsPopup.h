#pragma once

#include <array>

#include "ui/popups/SlidingPopup.h"

class Template;

/// Two columns of rows, filled as the game services answer: the leaderboards, or the achievements.
class UIRecordsPopup final : public SlidingPopup {
public:
    void Declare(Fields& fields) override;

    void OpenLeaderboards();
    void OpenAchievements();

private:
    void OpenEmpty(std::string_view title);
    /// Wraps what to do with an answer, so that it is dropped if the popup has moved on and a failure is shown.
    template <class Result>
    auto WhenLoaded(std::function<void(const Result&)> fill);
    /// The texts go to the row's labels in order.
    void AddRow(std::size_t column, const Template& row, std::initializer_list<std::string> texts);

    Handle<Label> titleLabel;
    Handle<Label> statusLabel;
    std::array<Handle<Grid>, 2> columns;
    std::shared_ptr<const Template> headingRow, scoreRow, ownScoreRow, earnedRow, unearnedRow;
    int openings = 0;
};
