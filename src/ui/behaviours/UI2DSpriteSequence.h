#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"

/// Shows one of a strip of pictures in the sprite on its object. While it is active, all of them are kept on the
/// device, so that a change of frame never waits for a picture to be decoded again, as a pedal's would in every race.
class UI2DSpriteSequence : public Component {
public:
    void Declare(Fields& fields) override;
    void Update() override;

    /// 0 is the first frame and 1 the last.
    void SetFrame(float value);

    std::vector<std::shared_ptr<const Texture>> frames;

private:
    Handle<Sprite> NGUISprite;
};
