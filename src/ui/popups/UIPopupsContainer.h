#pragma once

#include "ui/UIsingletonAccess.h"

/// Holds the popups that any screen may open, one to each child object.
class UIPopupsContainer : public UIsingletonAccess {
public:
    void Declare(Fields& fields) override;

    void Init();
    /// The settings panel and the overlay's popups count too.
    [[nodiscard]] bool IsAnyOpen() const;

    Handle<UIavatarController> avatarController;
    Handle<UIinfoPopup> infoPopup;
    Handle<UIAndroidQuitPopup> quitPopup;
    Handle<UIGemConvertPopup> gemConvertPopup;
    Handle<AskForReview> pleaseRatePopup;
    Handle<GameServicesPopup> gameServicesPopup;
};
