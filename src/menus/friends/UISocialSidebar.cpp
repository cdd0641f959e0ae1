/*
 * Ranks the local player among friends by round and slides the leading rows in from the left. Init
 * builds the rows once, off screen, and has to run first, since Refresh fills no more rows than
 * exist. Reload gathers the players from the friends cache; Refresh sorts and numbers them and
 * hands the first entries to the rows. The slides pass over rows without data, so a row needs a
 * Refresh before it can appear.
 */
#include "menus/friends/UISocialSidebar.h"

#include <algorithm>

#include "core/rounds/RoundDatabase.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/loading/Template.h"
#include "engine/tween/Tweens.h"
#include "menus/friends/UIsocialSidebarItem.h"
#include "services/friends/SocialFriends.h"

namespace {

constexpr int ROWS = 3;
constexpr int LAST_ROUND = 300;
constexpr float SLIDE_SECONDS = 0.4f;
constexpr float SECONDS_BETWEEN_ROWS = 0.1f;

Tween TweenItem(Transform& row, float x, float delay) {
    // An earlier movement still running would pull the row towards its own goal.
    Tweens::Kill(row);
    return Tweens::MoveLocal(row, {x, row.localPosition().y, 0.0f}, SLIDE_SECONDS)
        .SetEase(Ease::OutQuad)
        .SetDelay(delay);
}

}  // namespace

int UISocialSidebar::localPlayerRound() {
    const RoundDatabase* rounds = RoundDatabase::Instance();
    const auto highest = rounds ? rounds->GetHighestAvailableRound() : nullptr;
    // Without a database or an available round the player counts as on round 1; a round 305 is
    // given as 300.
    return highest ? std::clamp(highest->roundNumber(), 1, LAST_ROUND) : 1;
}

void UISocialSidebar::Declare(Fields& fields) {
    fields.Require("prefab", prefab);
    fields.Require("spacing", spacing);
    fields.Require("defaultProfilePhoto", defaultProfilePhoto);
    fields.Require("rankingsContainer", rankingsContainer);
}

void UISocialSidebar::Init() {
    rankingsContainer->SetActive(false);
    for (int i = 0; i < ROWS; ++i) items.push_back(SpawnItem(i));
}

Handle<UIsocialSidebarItem> UISocialSidebar::SpawnItem(int i) const {
    const Handle<GameObject> row = prefab->Instantiate(&rankingsContainer->transform());
    row->transform().SetLocalPosition({offScreenX, -spacing * static_cast<float>(i), 0.0f});
    return row->GetComponent<UIsocialSidebarItem>();
}

void UISocialSidebar::OpenRankings() {
    rankingsContainer->SetActive(true);
    ParkRows();
    SlideRowsTo(0.0f);
}

void UISocialSidebar::CloseRankings() {
    const Tween last = SlideRowsTo(offScreenX).OnComplete([this] { HideRankings(); });
    // With no filled row SlideRowsTo returns an empty tween, which has no end to wait for.
    if (!last.IsActive()) HideRankings();
}

void UISocialSidebar::CloseRankingsInstantly() {
    HideRankings();
    ParkRows();
}

void UISocialSidebar::HideRankings() const {
    rankingsContainer->SetActive(false);
    // A good moment to let go of what the screens before no longer hold: the table has gone from sight.
    Assets::ReleaseUnused();
}

Tween UISocialSidebar::SlideRowsTo(float x) const {
    Tween last;
    float delay = 0.0f;
    for (const auto& item : items) {
        if (!item->playerData) continue;
        last = TweenItem(item->transform(), x, delay);
        // Empty rows add no delay: three filled rows start at 0, 0.1 and 0.2 seconds, so the last
        // to start is also the last to arrive.
        delay += SECONDS_BETWEEN_ROWS;
    }
    return last;
}

void UISocialSidebar::ParkRows() const {
    for (const auto& item : items) {
        Transform& row = item->transform();
        Tweens::Kill(row);
        row.SetLocalPosition({offScreenX, row.localPosition().y, 0.0f});
    }
}

void UISocialSidebar::Reload() {
    if (!SocialFriends::initialized) return;
    players.clear();
    for (const SocialFriends::PlayerData& player : SocialFriends::playerCache) {
        if (!player.isFriend || player.roundNum <= 0) continue;
        const auto photo = player.profilePhoto();
        players.push_back({player.alias, player.roundNum, photo ? photo : defaultProfilePhoto});
    }
    // The player goes in last and the sort is stable, so a friend on the same round ranks above:
    // with friends on 12 and 9 and the player on 9, the player is third.
    players.push_back({"ME", localPlayerRound(), nullptr, 0, /*isLocal=*/true});
    Refresh();
}

void UISocialSidebar::RefreshLocalPlayerScoreOnly() {
    const auto local = std::ranges::find(players, true, &PlayerData::isLocal);
    if (local != players.end()) local->roundNum = localPlayerRound();
    Refresh();
}

void UISocialSidebar::Refresh() {
    std::ranges::stable_sort(players, std::greater{}, &PlayerData::roundNum);
    for (std::size_t i = 0; i < std::min(players.size(), items.size()); ++i) {
        players[i].rankAmongFriends = static_cast<int>(i) + 1;
        items[i]->Refresh(players[i]);
        Transform& row = items[i]->transform();
        // A row that gets its first data while the table is open still waits at -550, so it slides
        // in now, without delay.
        if (rankingsContainer->activeInHierarchy() && row.localPosition().x < 0.0f) TweenItem(row, 0.0f, 0.0f);
    }
}
