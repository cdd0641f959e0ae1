#pragma once

#include "core/CoreFwd.h"
#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"
#include "ui/UIFwd.h"

/// Base of the screens: short names for what lives as long as the game does.
class UIsingletonAccess : public Component {
public:
    [[nodiscard]] bool IsShown() const { return gameObject().activeInHierarchy(); }

protected:
    [[nodiscard]] static GameManager& game();
    [[nodiscard]] static PlayerSettings& profile();
    [[nodiscard]] static UImanager& UI();
    [[nodiscard]] static RoundDatabase& roundDB();
};
