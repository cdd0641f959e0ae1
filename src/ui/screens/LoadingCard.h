#pragma once

#include "ui/BackKeyListener.h"
#include "ui/UIsingletonAccess.h"

/// Base of the full-screen cards that hide a change of scene. While one is up it takes every touch and key.
/// Its waits count real time, so that a race paused behind it cannot keep it up.
class LoadingCard : public UIsingletonAccess, public BackKeyListener {
public:
    void Declare(Fields& fields) override;

protected:
    /// Shows the card from transparent, abandoning whatever it was doing.
    void FadeIn(float seconds, Callback onOpaque);
    /// Hides the card when it has faded, and then calls `onHidden`.
    void FadeOut(float delay, float seconds, Callback onHidden = {});

private:
    void OnEnable() override;
    Routine CycleLoadingText();

    Handle<Panel> panel;
    Handle<Label> loadingText;
};
