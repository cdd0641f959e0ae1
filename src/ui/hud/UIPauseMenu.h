#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"
#include "ui/BackKeyListener.h"

/// The panel over a paused race. Its buttons are the race HUD's.
class UIPauseMenu : public Component, public BackKeyListener {
public:
    void Declare(Fields& fields) override;
    /// Resumes the race.
    void OnBackKey() override;

    Handle<Label> headingLabel;

private:
    void OnEnable() override;
    void LateUpdate() override;
};
