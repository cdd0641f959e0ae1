#pragma once

#include "menus/friends/PortraitPicture.h"
#include "services/friends/SocialFriends.h"
#include "ui/UIsingletonAccess.h"

/// A pin on the level map, standing on the round that somebody has reached.
class UIplayerPortrait final : public UIsingletonAccess {
public:
    void Declare(Fields& fields) override;

    /// A friend whose round is not on the map is not shown.
    void Apply(const SocialFriends::PlayerData& player, const std::shared_ptr<const Texture>& defaultPortrait);
    void RefreshAsLocalPlayer();

    int currentRound = 0;  ///< the round number that it stands on; 0 while it stands nowhere

private:
    void StandOn(int roundNumber);

    PortraitPicture picture;
    Handle<Label> nameLabel;
};
