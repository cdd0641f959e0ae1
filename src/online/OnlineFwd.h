/*
 * Forward declarations that let headers name the online classes without including their
 * definitions.
 */
#pragma once

class RaceControllerMultiplayer;
class UIMultiplayerHUDMessage;
class UIMultiplayerLobbyDriver;
class UIMultiplayerLobbyEmoteMenu;
class UIMultiplayerLobbyScene;
class UIMultiplayerLobbySpeechBubble;
class UIMultiplayerMenu;
class UImultiplayerPodium;
class UImultiplayerRaceResults;
