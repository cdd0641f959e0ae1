/*
 * Looks up each singleton at the moment of the call, so it must already exist; profile() depends
 * on the game manager.
 */
#include "ui/UIsingletonAccess.h"

#include "core/GameManager.h"
#include "core/rounds/RoundDatabase.h"
#include "ui/UImanager.h"

GameManager& UIsingletonAccess::game() {
    return *GameManager::Instance();
}

PlayerSettings& UIsingletonAccess::profile() {
    return game().playerSettings;
}

UImanager& UIsingletonAccess::UI() {
    return *UImanager::Instance();
}

RoundDatabase& UIsingletonAccess::roundDB() {
    return *RoundDatabase::Instance();
}
