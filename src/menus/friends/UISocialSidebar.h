#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Template;
class Texture;
class UIsocialSidebarItem;

/// Slides a short table in from the left edge: who, of the player and their friends, is furthest in the career.
class UISocialSidebar final : public Component {
public:
    struct PlayerData {
        std::string displayName;
        int roundNum = 0;
        std::shared_ptr<const Texture> profilePhoto;
        int rankAmongFriends = 0;  ///< 1 for the top row
        bool isLocal = false;
    };

    /// The furthest round that the player has unlocked.
    [[nodiscard]] static int localPlayerRound();

    void Declare(Fields& fields) override;

    void Init();
    void OpenRankings();
    void CloseRankings();
    void CloseRankingsInstantly();
    void CloseInstantly() { CloseRankingsInstantly(); }

    /// From the friends cache, if that is ready.
    void Reload();
    void RefreshLocalPlayerScoreOnly();

private:
    static constexpr float offScreenX = -550.0f;  ///< where the rows wait

    [[nodiscard]] Handle<UIsocialSidebarItem> SpawnItem(int i) const;
    void Refresh();
    /// The filled rows, one after another. Returns the last one's movement.
    Tween SlideRowsTo(float x) const;
    void ParkRows() const;
    void HideRankings() const;

    std::shared_ptr<const Template> prefab;
    float spacing = 0.0f;  ///< between rows
    std::shared_ptr<const Texture> defaultProfilePhoto;
    Handle<GameObject> rankingsContainer;  ///< shown while the rankings are open

    std::vector<Handle<UIsocialSidebarItem>> items;  ///< top first
    std::vector<PlayerData> players;                 ///< furthest first
};
