#pragma once

#include <optional>

#include "menus/friends/PortraitPicture.h"
#include "menus/friends/UISocialSidebar.h"
#include "ui/UIsingletonAccess.h"

/// One row of the friends sidebar.
class UIsocialSidebarItem final : public UIsingletonAccess {
public:
    void Declare(Fields& fields) override;

    void Refresh(const UISocialSidebar::PlayerData& data);

    /// A row stays off screen until it has had somebody to show.
    std::optional<UISocialSidebar::PlayerData> playerData;

private:
    PortraitPicture picture;
    Handle<Label> rankLabel, nameLabel, roundLabel;
};
