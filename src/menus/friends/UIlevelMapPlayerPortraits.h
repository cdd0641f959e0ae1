#pragma once

#include "engine/scene/Component.h"
#include "services/friends/SocialFriends.h"

class Template;
class UIplayerPortrait;

/// The pins on the level map: the player's own, and those of the friends who are furthest on, one to a round.
class UIlevelMapPlayerPortraits final : public Component {
public:
    /// The cached friends whose rounds are known, furthest first, and only the first on each round.
    [[nodiscard]] static std::vector<SocialFriends::PlayerData> ProcessFriends();

    void Declare(Fields& fields) override;

    void Init();
    /// From the friends cache, if that is ready.
    void RefreshFriendPortraits() const;
    /// Makes room for the player, and brings back whoever made room before.
    void HideFriendPortraitOnRound(int num) const;

    Handle<UIplayerPortrait> localPlayerPortrait;

private:
    /// Hidden, until a friend is put on it.
    [[nodiscard]] Handle<UIplayerPortrait> SpawnPortrait() const;

    std::shared_ptr<const Template> prefab;
    std::shared_ptr<const Texture> defaultPortrait;
    int maxFriendsShown = 0;

    std::vector<Handle<UIplayerPortrait>> portraits;
};
