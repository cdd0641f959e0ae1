#pragma once

#include "engine/math/Vector2.h"
#include "ui/BackKeyListener.h"
#include "ui/UIsingletonAccess.h"

class RenderTexture;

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
    void Update() override;
    Routine CycleLoadingText();
    /// Puts a picture of what stands still on the card in place of it, so that it fades out as one layer and not as a
    /// stack of them, each of which a software renderer would paint over the whole scene. It is taken as soon as the
    /// card is opaque, while nothing can be seen to wait for it, and not in the frame in which the card begins to fade.
    void Flatten();
    /// Lays the picture over the whole canvas, behind what goes on moving.
    void PutUpStill(std::shared_ptr<RenderTexture> picture, const Canvas& canvas);
    /// Brings back what the picture stood in for.
    void Unflatten();

    Handle<Panel> panel;
    Handle<Label> loadingText;
    Handle<GameObject> still;                 ///< the picture, while the card fades out
    Vector2 stillScreenSize;                  ///< in pixels, of the screen that the picture was taken on
    std::vector<Handle<GameObject>> stilled;  ///< what it stands in for
};
