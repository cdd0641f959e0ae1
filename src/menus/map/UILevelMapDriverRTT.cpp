/*
 * Sets up a camera that renders into a square texture of its own, which `picture` then shows.
 */
#include "menus/map/UILevelMapDriverRTT.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/resources/RenderTexture.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr int PICTURE_PIXELS = 512;

}  // namespace

void UILevelMapDriverRTT::Declare(Fields& fields) {
    UILevelMapDriver::Declare(fields);
    fields.Require("RTTCam", RTTCam);
    fields.Require("picture", picture);
}

void UILevelMapDriverRTT::OnCreate() {
    RTTCam->clearFlags = Camera::ClearFlags::SolidColor;
    // A clear background lets the widgets behind the picture show around the figure.
    RTTCam->backgroundColor = Color::CLEAR;
    RTTCam->targetTexture = std::make_shared<RenderTexture>(PICTURE_PIXELS, PICTURE_PIXELS);
    picture->image = RTTCam->targetTexture;
}

int UILevelMapDriverRTT::FigureLayer() const {
    // The figure takes the layer of the camera's own object.
    return RTTCam->gameObject().layer;
}
