#pragma once

#include "ui/popups/SlidingPopup.h"

/// Asks the player, once, to rate the game, and offers a feedback mail.
class AskForReview final : public SlidingPopup {
public:
    void Declare(Fields& fields) override;

    /// Whatever the answer, it is never offered again. `onComplete` runs when the popup has gone.
    void Open(Callback onComplete);

    /// Percent-encodes the UTF-8 bytes of everything but letters, digits and "*-._".
    [[nodiscard]] static std::string MyEscapeURL(std::string_view url);

private:
    void OnYesBtn();
    void OnSlidOut() override;
    static void AskUser();
    static void EmailSupport();

    Callback OnComplete;
};
