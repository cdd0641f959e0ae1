#pragma once

#include "ui/UIsingletonAccess.h"

/// The overlay's top left corner: the back or pause button, the selected driver's helmet and the stars total.
class UITopLeftGroup : public UIsingletonAccess {
public:
    void Declare(Fields& fields) override;

    void Init();
    void Setup(std::string_view backBtnTxt, bool backState, bool helmetState, bool starsState);
    void SetHelmet(const std::shared_ptr<DriverData>& driver);

    Handle<GameObject> back;
    Handle<Label> backText;
    Handle<UIPlayerHelmet> helmet;
    Handle<UIStarsDisplay> stars;

private:
    /// The icon that goes with one of the back button's texts.
    struct BackIcon {
        void Declare(Fields& fields);

        std::string text;
        Handle<GameObject> icon;
    };

    std::vector<BackIcon> backIcons;
    Handle<Grid> row;  ///< closes the gaps that hidden parts leave
};
