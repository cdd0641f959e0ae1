/*
 * Places a pin, with picture and name, at a round's node on the level map. Friends and the local
 * player come to a round number in different ways, and both end in StandOn, which records the
 * round and moves the pin. The map's nodes must be built first, for without them every round
 * counts as off the map.
 */
#include "menus/friends/UIplayerPortrait.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/rounds/RoundDatabase.h"
#include "engine/assets/Fields.h"
#include "engine/base/Text.h"
#include "engine/widgets/Label.h"
#include "menus/map/UILevelMapController.h"
#include "race/tutorial/Tutorial.h"

namespace {

constexpr std::size_t LONGEST_NAME = 20;

}  // namespace

void UIplayerPortrait::Declare(Fields& fields) {
    fields.Require("picture", picture);
    fields.Require("nameLabel", nameLabel);
}

void UIplayerPortrait::Apply(const SocialFriends::PlayerData& player,
                             const std::shared_ptr<const Texture>& defaultPortrait) {
    const auto photo = player.profilePhoto();
    picture.ShowPhoto(photo ? photo : defaultPortrait);
    nameLabel->SetText(Text::ToUpper(Text::FirstCharacters(player.displayName, LONGEST_NAME)));
    StandOn(player.roundNum);
    gameObject().SetActive(currentRound > 0);
}

void UIplayerPortrait::RefreshAsLocalPlayer() {
    const auto current = profile().currentRound();
    const auto highest = roundDB().GetHighestAvailableRound();
    if (!current || !highest) return;
    picture.ShowLocalHelmet();
    nameLabel->SetText("ME");

    // Practice laps count as standing on the highest available round. With 7 current, 9 highest
    // and 8 playable, practice gives 8 and other modes give 7.
    const int reached = (current->mode == Round::Mode::PracticeLaps ? highest : current)->roundNumber();
    const int furthest = std::min(game().maxRoundPlayable, highest->roundNumber());
    StandOn(Tutorial::active() ? 1 : std::max(1, std::min(reached, furthest)));
}

void UIplayerPortrait::StandOn(int roundNumber) {
    const auto& nodes = gameObject().GetComponentInParent<UILevelMapController>()->nodes();
    // Nodes are stored from index 0, so round 1 is nodes[0]. Off the map the pin keeps its place
    // and currentRound becomes 0.
    const bool onMap = roundNumber >= 1 && roundNumber <= std::ssize(nodes);
    currentRound = onMap ? roundNumber : 0;
    if (onMap) transform().SetPosition(nodes[roundNumber - 1]->portraitAnchor->position());
}
