/*
 * Fills a popup with leaderboards or achievements as the client's answers arrive. Both openings go
 * through OpenEmpty, which clears the rows and advances a counter; WhenLoaded ties each answer to
 * the counter's value at the time of asking. Rows are then added one by one from templates.
 */
#include "services/game_services/UIRecordsPopup.h"

#include <algorithm>

#include "core/settings/GameServicesDatabase.h"
#include "engine/assets/Fields.h"
#include "engine/base/Text.h"
#include "engine/scene/loading/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/Grid.h"
#include "platform/game_services/GameServicesClient.h"
#include "services/game_services/GameServices.h"

void UIRecordsPopup::Declare(Fields& fields) {
    SlidingPopup::Declare(fields);
    fields.Require("titleLabel", titleLabel);
    fields.Require("statusLabel", statusLabel);
    fields.Require("columns", columns);
    fields.Require("headingRow", headingRow);
    fields.Require("scoreRow", scoreRow);
    fields.Require("ownScoreRow", ownScoreRow);
    fields.Require("earnedRow", earnedRow);
    fields.Require("unearnedRow", unearnedRow);
}

template <class Result>
auto UIRecordsPopup::WhenLoaded(std::function<void(const Result&)> fill) {
    // The count is captured by value: if a request is made at opening 3 and the popup has since
    // reached 4, its answer is ignored. The handle covers a popup that has been destroyed.
    return [self = Handle<UIRecordsPopup>(this), opening = openings, fill](const std::optional<Result>& result) {
        if (!self || self->openings != opening) return;
        self->statusLabel->SetText(result ? "" : "No Connection...");
        if (result) fill(*result);
    };
}

void UIRecordsPopup::OpenLeaderboards() {
    using Scores = std::vector<GameServicesClient::Score>;
    OpenEmpty("LEADERBOARDS");
    const auto& boards = GameServices::Database().leaderboards;
    // Stops at the shorter list: with two columns and three boards, the third board is not shown.
    for (std::size_t column = 0; column < std::min(columns.size(), boards.size()); ++column) {
        AddRow(column, *headingRow, {Text::ToUpper(boards[column].name)});
        // May hold `this` bare, because WhenLoaded runs it only while the popup's handle is valid.
        const auto fill = [this, column](const Scores& scores) {
            if (scores.empty()) AddRow(column, *scoreRow, {"-", "No scores yet", ""});
            for (const auto& [rank, name, score] : scores) {
                const Template& row = name == GameServices::LocalPlayerName() ? *ownScoreRow : *scoreRow;
                AddRow(column, row, {std::to_string(rank), name, Text::WithThousands(score)});
            }
        };
        GameServicesClient::Current()->LoadScores(boards[column].Id(), WhenLoaded<Scores>(fill));
    }
}

void UIRecordsPopup::OpenAchievements() {
    using Ids = std::vector<std::string>;
    OpenEmpty("ACHIEVEMENTS");
    GameServicesClient::Current()->LoadUnlocked(WhenLoaded<Ids>([this](const Ids& unlocked) {
        std::size_t shown = 0;
        for (const auto& achievement : GameServices::Database().achievements) {
            if (achievement.hidden) continue;
            const bool earned = std::ranges::find(unlocked, achievement.Id()) != unlocked.end();
            // Counts only the achievements shown, so hidden ones leave no gap: the first three go
            // to columns 0, 1 and 0.
            AddRow(shown++ % columns.size(), earned ? *earnedRow : *unearnedRow,
                   {achievement.name, achievement.description});
        }
    }));
}

void UIRecordsPopup::OpenEmpty(std::string_view title) {
    // Disowns the answers still on their way, which would otherwise add rows to the new list.
    ++openings;
    titleLabel->SetText(title);
    statusLabel->SetText("LOADING...");
    for (const Handle<Grid>& column : columns) {
        // Walks a copy of the list, since destroying a row changes the children being iterated.
        for (const Transform* row : std::vector(column->transform().children())) row->gameObject().DestroyImmediate();
    }
    SlideIn();
}

void UIRecordsPopup::AddRow(std::size_t column, const Template& row, std::initializer_list<std::string> texts) {
    const auto labels = row.Instantiate(&columns[column]->transform())->GetComponentsInChildren<Label>();
    // A template needs at least as many labels as it is given texts: three for a score, two for an
    // achievement, one for a heading.
    for (std::size_t i = 0; const std::string& text : texts) labels.at(i++)->SetText(text);
    columns[column]->Reposition();
}
