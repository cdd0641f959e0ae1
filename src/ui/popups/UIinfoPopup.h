#pragma once

#include "ui/popups/SlidingPopup.h"

/// About the game, with the way to its privacy policy.
class UIinfoPopup : public SlidingPopup {
public:
    void Declare(Fields& fields) override;

    void Open() { SlideIn(); }
    void OnPrivacyPolicyBtn();
};
