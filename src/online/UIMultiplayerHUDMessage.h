#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"

/// A status line that hides itself after a while: the lobby's, and the banner of an online race.
class UIMultiplayerHUDMessage : public Component {
public:
    void Declare(Fields& fields) override;

    /// `timeout` is in seconds; with 0 the message stays.
    void ShowMessage(std::string_view message, float timeout);
    void Show() { gameObject().SetActive(true); }
    void Hide();
    void SetVisible(bool visible) { visible ? Show() : Hide(); }

private:
    void Update() override;

    Handle<Label> label;
    bool uppercaseOnly = true;
    float currentMessageTimeout = 0.0f;
};
