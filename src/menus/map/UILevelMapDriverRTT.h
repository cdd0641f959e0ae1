#pragma once

#include "menus/map/UILevelMapDriver.h"

class Camera;

/// The same figure, filmed by a camera of its own into a picture, which can lie among the widgets.
class UILevelMapDriverRTT : public UILevelMapDriver {
public:
    void Declare(Fields& fields) override;

private:
    void OnCreate() override;
    [[nodiscard]] int FigureLayer() const override;

    Handle<Camera> RTTCam;
    Handle<Sprite> picture;
};
