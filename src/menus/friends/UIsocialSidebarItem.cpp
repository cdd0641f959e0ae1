/*
 * Fills one sidebar row with rank, picture, name and round, and keeps a copy of the data, whose
 * presence tells the sidebar that the row may slide in.
 */
#include "menus/friends/UIsocialSidebarItem.h"

#include <fmt/core.h>

#include "core/GameManager.h"
#include "engine/assets/Fields.h"
#include "engine/base/Text.h"
#include "engine/widgets/Label.h"
#include "race/tutorial/Tutorial.h"

namespace {

constexpr std::size_t LONGEST_NAME = 14;

}  // namespace

void UIsocialSidebarItem::Declare(Fields& fields) {
    fields.Require("picture", picture);
    fields.Require("rankLabel", rankLabel);
    fields.Require("nameLabel", nameLabel);
    fields.Require("roundLabel", roundLabel);
}

void UIsocialSidebarItem::Refresh(const UISocialSidebar::PlayerData& data) {
    playerData = data;
    data.isLocal ? picture.ShowLocalHelmet() : picture.ShowPhoto(data.profilePhoto);
    // The limit touches the label alone: with 30 playable, a friend on round 40 reads 30 but is
    // still ranked by 40.
    const int round = Tutorial::active() ? 1 : std::clamp(data.roundNum, 1, game().maxRoundPlayable);
    rankLabel->SetText(fmt::format("{}.", data.rankAmongFriends));
    roundLabel->SetText(fmt::format("{} {}", game().roundPrefix, round));
    nameLabel->SetText(Text::ToUpper(Text::FirstCharacters(data.displayName, LONGEST_NAME)));
}
