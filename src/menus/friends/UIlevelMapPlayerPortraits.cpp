/*
 * Keeps a fixed pool of pins on the level map for the furthest friends. Init spawns the pool
 * hidden, RefreshFriendPortraits deals the friends out to the pins, and HideFriendPortraitOnRound
 * then works from the rounds stored on the pins, not from the friends cache.
 */
#include "menus/friends/UIlevelMapPlayerPortraits.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/loading/Template.h"
#include "menus/friends/UIplayerPortrait.h"

using SocialFriends::PlayerData;

std::vector<PlayerData> UIlevelMapPlayerPortraits::ProcessFriends() {
    std::vector<PlayerData> friends = SocialFriends::playerCache;
    std::erase_if(friends, [](const PlayerData& player) { return !player.isFriend || player.roundNum <= 0; });
    std::ranges::stable_sort(friends, std::greater{}, &PlayerData::roundNum);
    // unique drops equal neighbours, which is why the sort comes first: rounds 12, 9, 9, 4 become
    // 12, 9, 4, and of the two on 9 the one earlier in the cache stays.
    friends.erase(std::ranges::unique(friends, {}, &PlayerData::roundNum).begin(), friends.end());
    return friends;
}

void UIlevelMapPlayerPortraits::Declare(Fields& fields) {
    fields.Require("prefab", prefab);
    fields.Require("defaultPortrait", defaultPortrait);
    fields.Require("maxFriendsShown", maxFriendsShown);
    fields.Require("localPlayerPortrait", localPlayerPortrait);
}

void UIlevelMapPlayerPortraits::Init() {
    for (int i = 0; i < maxFriendsShown; ++i) portraits.push_back(SpawnPortrait());
}

Handle<UIplayerPortrait> UIlevelMapPlayerPortraits::SpawnPortrait() const {
    const Handle<GameObject> pin = prefab->Instantiate(&transform());
    pin->SetActive(false);
    return pin->GetComponent<UIplayerPortrait>();
}

void UIlevelMapPlayerPortraits::RefreshFriendPortraits() const {
    if (!SocialFriends::initialized) return;
    std::vector<PlayerData> friends = ProcessFriends();
    // A blank entry is on no round, which puts a spare pin away.
    friends.resize(portraits.size());
    for (std::size_t i = 0; i < portraits.size(); ++i) portraits[i]->Apply(friends[i], defaultPortrait);
}

void UIlevelMapPlayerPortraits::HideFriendPortraitOnRound(int num) const {
    // A pin on round 0 is a spare and stays hidden; the others are shown again unless they stand
    // on num.
    for (const auto& pin : portraits) pin->gameObject().SetActive(pin->currentRound > 0 && pin->currentRound != num);
}
