/*
 * Adds the online part's components to the component registry in one call: the dispatcher and
 * menus, the emote widgets, and the results screens. The function keeps no state of its own; a new
 * component of this kind belongs in one of its lists, with its header included above.
 */
#include "online/OnlineComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "online/UIMultiplayerHUDMessage.h"
#include "online/UIMultiplayerMenu.h"
#include "online/emotes/UIEmoteButton.h"
#include "online/emotes/UIMultiplayerLobbyEmoteInput.h"
#include "online/emotes/UIMultiplayerLobbyEmoteMenu.h"
#include "online/emotes/UIMultiplayerLobbySpeechBubble.h"
#include "online/lobby/UIMultiplayerLobbyScene.h"
#include "online/results/UImultiplayerPodium.h"
#include "online/results/UImultiplayerRaceResults.h"
#include "platform/multiplayer/MultiplayerDispatcher.h"

void RegisterOnlineComponents() {
    using ComponentRegistry::Add;
    Add<MultiplayerDispatcher, UIMultiplayerMenu, UIMultiplayerHUDMessage, UIMultiplayerLobbyScene>();
    Add<UIEmoteButton, UIMultiplayerLobbyEmoteInput, UIMultiplayerLobbyEmoteMenu, UIMultiplayerLobbySpeechBubble>();
    Add<UImultiplayerRaceResults, UImultiplayerPodium>();
}
