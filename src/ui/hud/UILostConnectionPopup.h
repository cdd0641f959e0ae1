#pragma once

#include "engine/scene/Component.h"
#include "ui/BackKeyListener.h"

/// Says that an online race cannot go on. Its button and the back key both leave the race.
class UILostConnectionPopup : public Component, public BackKeyListener {
public:
    void OnBackKey() override;
};
