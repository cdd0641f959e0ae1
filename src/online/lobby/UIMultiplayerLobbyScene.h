#pragma once

#include <span>

#include "core/CoreFwd.h"
#include "engine/scene/Component.h"
#include "online/OnlineFwd.h"

class Camera;
class RenderTexture;

/// The lobby's 3D set in the menus' scene: a camera, and a place for each player's driver to stand.
class UIMultiplayerLobbyScene : public Component {
public:
    /// Standing still until it is told to emote. Empty when the model cannot be built.
    static Handle<GameObject> SpawnDriver(const DriverData& driver, Transform& place);

    void Declare(Fields& fields) override;

    /// With `useRTT`, gives the screen-sized texture that the camera draws into; else it draws to the screen.
    std::shared_ptr<RenderTexture> Open(bool useRTT);
    void Close();

    /// Fills the places in the order of the actor numbers. A driver who stays in place is not built again.
    void RefreshAllDrivers(std::vector<std::shared_ptr<PlayerInfo>> players);
    /// `player` may be null.
    void RefreshDriver(std::shared_ptr<PlayerInfo> player, int index);
    void DestroyDriver(int index);
    void DestroyAllDrivers();

    /// -1 when the local player has no place.
    [[nodiscard]] int GetLocalDriverIndex() const;
    // Both are empty for a free place, and for an index that is none.
    [[nodiscard]] std::shared_ptr<PlayerInfo> GetPlayer(int index) const;
    [[nodiscard]] Handle<UIMultiplayerLobbyDriver> GetDriver(int index) const;

    Handle<Camera> renderCamera;
    std::vector<Handle<Transform>> driverPositions;
    float Aspect = 1.0f;  ///< of the texture

private:
    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() override;

    Handle<GameObject> content;
    float framedForAspect = 1.0f;  ///< a narrower screen sees as far to the sides, and the places keep to their labels
    float fieldOfView = 0.0f;      ///< the camera's own, degrees
    std::vector<std::shared_ptr<PlayerInfo>> playerData;  ///< by place
};
