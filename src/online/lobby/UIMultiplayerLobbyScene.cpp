/*
 * Stands the players of a room in a row, each as a model below one of `driverPositions`, and films
 * them with `renderCamera`, into a texture if asked. `playerData` runs parallel to the positions
 * and says who holds each place; the lookups by index go by it. `RefreshAllDrivers` assigns the
 * places and rebuilds only the models that have to change. `Open` and `Close` both empty the row,
 * so the players have to be refreshed after `Open`.
 */
#include "online/lobby/UIMultiplayerLobbyScene.h"

#include <algorithm>

#include "core/profile/PlayerInfo.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/resources/RenderTexture.h"
#include "karts/assembly/VehicleFactory.h"
#include "online/lobby/UIMultiplayerLobbyDriver.h"
#include "track/util/TransformExtensions.h"
#include "ui/UImanager.h"

Handle<GameObject> UIMultiplayerLobbyScene::SpawnDriver(const DriverData& driver, Transform& place) {
    const Handle<GameObject> model = VehicleFactory::CreateDriverFromPrefab(&driver, &place, /*blackout=*/false);
    if (!model) return {};
    model->SetLayerRecursively(place.gameObject().layer);
    model->transform().SetLocalPosition({});
    model->transform().SetLocalRotation({});
    const auto actor = model->AddComponent<UIMultiplayerLobbyDriver>();
    // Such a driver emotes only when told to. This is set at once because its `Start` reads
    // `emoteOnSpawn`.
    actor->emoteOnSpawn = actor->playRandomEmotes = false;
    return model;
}

void UIMultiplayerLobbyScene::Declare(Fields& fields) {
    fields.Require("renderCamera", renderCamera);
    fields.Require("content", content);
    fields.Require("driverPositions", driverPositions);
    fields.Add("framedForAspect", framedForAspect);
    // One entry for each place, all empty at first; it takes its size from `driverPositions`, so
    // it comes after that field.
    playerData.resize(driverPositions.size());
}

void UIMultiplayerLobbyScene::OnCreate() {
    // Kept because `LateUpdate` overwrites the camera's own value; working from that one would add
    // each correction to the last.
    fieldOfView = renderCamera->fieldOfView;
}

void UIMultiplayerLobbyScene::OnEnable() {
    if (const auto ui = UImanager::Instance()) ui->ApplyOverlayCamTo(renderCamera);
}

void UIMultiplayerLobbyScene::LateUpdate() {
    renderCamera->fieldOfView = Camera::FieldOfViewKeepingWidth(fieldOfView, framedForAspect, renderCamera->aspect());
}

std::shared_ptr<RenderTexture> UIMultiplayerLobbyScene::Open(bool useRTT) {
    content->SetActive(true);
    DestroyAllDrivers();
    renderCamera->SetEnabled(true);
    if (!useRTT) return nullptr;

    Log::Info("Creating temp render texture of size {}, {}", Screen::width, Screen::height);
    Aspect = Screen::aspect();
    // The camera and the caller share the texture; `Close` drops only the camera's hold on it.
    return renderCamera->targetTexture = std::make_shared<RenderTexture>(Screen::width, Screen::height);
}

void UIMultiplayerLobbyScene::Close() {
    renderCamera->SetEnabled(false);
    renderCamera->targetTexture = nullptr;
    content->SetActive(false);
    DestroyAllDrivers();
}

void UIMultiplayerLobbyScene::RefreshAllDrivers(std::vector<std::shared_ptr<PlayerInfo>> players) {
    // Sorting by network ID gives the same row on each client that has the same players, and
    // emotes are sent by place in that row. IDs 7, 3 and 5 stand as 3, 5, 7; when 3 leaves, the
    // others move up.
    std::ranges::sort(players, {}, &PlayerInfo::NetworkID);
    // Adds nulls for the open places, or drops players beyond the last. It has to follow the sort,
    // which reads the ID through each pointer.
    players.resize(driverPositions.size());
    for (int index = 0; auto& player : players) RefreshDriver(std::move(player), index++);
}

void UIMultiplayerLobbyScene::RefreshDriver(std::shared_ptr<PlayerInfo> player, int index) {
    const std::shared_ptr<PlayerInfo> before = playerData.at(index);
    // Two new players can look exactly alike; the model then serves on, but the place has changed hands.
    if (!before || !player || *before != *player) {
        DestroyDriver(index);
        // A player without a driver, or whose model cannot be made, still holds the place:
        // `GetPlayer` finds the player there, but `GetDriver` finds nothing.
        if (const auto driver = player ? player->RemoteDriver() : nullptr)
            SpawnDriver(*driver, *driverPositions[index]);
    }
    // Comes last, since `DestroyDriver` empties the entry.
    playerData[index] = std::move(player);
}

void UIMultiplayerLobbyScene::DestroyDriver(int index) {
    // Removed at once, so that `GetDriver` cannot come upon the old model beside its successor.
    TransformExtensions::DestroyAllChildrenImmediate(*driverPositions.at(index));
    playerData[index] = nullptr;
}

void UIMultiplayerLobbyScene::DestroyAllDrivers() {
    for (int index = 0; index < std::ssize(driverPositions); ++index) DestroyDriver(index);
}

int UIMultiplayerLobbyScene::GetLocalDriverIndex() const {
    // Gives -1 while the local player is not in the row, which `GetPlayer` and `GetDriver` answer
    // with null.
    const auto local = std::ranges::find_if(playerData, [](const auto& player) { return player && player->IsLocal; });
    return local == playerData.end() ? -1 : static_cast<int>(local - playerData.begin());
}

std::shared_ptr<PlayerInfo> UIMultiplayerLobbyScene::GetPlayer(int index) const {
    return index >= 0 && index < std::ssize(playerData) ? playerData[index] : nullptr;
}

Handle<UIMultiplayerLobbyDriver> UIMultiplayerLobbyScene::GetDriver(int index) const {
    if (!GetPlayer(index)) return {};
    return driverPositions[index]->gameObject().GetComponentInChildren<UIMultiplayerLobbyDriver>();
}
