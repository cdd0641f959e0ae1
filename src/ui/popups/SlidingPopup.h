#pragma once

#include "ui/BackKeyListener.h"
#include "ui/UIsingletonAccess.h"

/// Base of the popups that spring up from below the screen over a dimmed backdrop, and drop away again.
/// It takes no input while it leaves. Its object needs a `Panel`; start from the template UI/Popups/SlidingPopup.
class SlidingPopup : public UIsingletonAccess, public BackKeyListener {
public:
    void Declare(Fields& fields) override;

    /// Slides out from wherever it stands, and then hides.
    void Close();
    /// The close button and the back key.
    virtual void OnCloseBtn() { Close(); }

    void OnBackKey() final;
    [[nodiscard]] bool IsClosing() const;

protected:
    /// Starts afresh from below, even in the middle of closing.
    void SlideIn();
    /// When the slide out has ended and the popup is hidden.
    virtual void OnSlidOut() {}

private:
    void StopSliding();

    Handle<Transform> popup;  ///< the card that slides
    Handle<Widget> background;
    Handle<Panel> panel;
};
