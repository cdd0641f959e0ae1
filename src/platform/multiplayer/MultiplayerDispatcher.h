#pragma once

#include "engine/scene/Component.h"
#include "platform/multiplayer/MultiplayerClient.h"

/// Gives the multiplayer client its turn in every frame, and hangs up when the game ends.
class MultiplayerDispatcher final : public Component {
private:
    void Update() override { MultiplayerClient::Instance().Step(); }
    void OnDestroy() override { MultiplayerClient::Instance().Disconnect(); }
};
