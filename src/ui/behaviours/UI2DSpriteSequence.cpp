/*
 * Maps a 0..1 value to one of the frames, and prefetches the whole strip on every update.
 */
#include "ui/behaviours/UI2DSpriteSequence.h"

#include "engine/assets/Fields.h"
#include "engine/render/Graphics.h"
#include "engine/render/resources/Texture.h"
#include "engine/widgets/Sprite.h"

void UI2DSpriteSequence::Declare(Fields& fields) {
    fields.Require("frames", frames);
    NGUISprite = GetComponent<Sprite>();
    if (frames.empty() || !NGUISprite) fields.Fail("needs at least one frame, and a Sprite on its object");
}

void UI2DSpriteSequence::Update() {
    for (const auto& frame : frames) Graphics::Prefetch(*frame);
}

void UI2DSpriteSequence::SetFrame(float value) {
    // With 5 frames, 0.6 gives 4 * 0.6 = 2.4 and so frame 2. An empty strip, which Declare
    // reports, would make size() - 1 wrap.
    NGUISprite->image = frames[Math::RoundToInt(static_cast<float>(frames.size() - 1) * Math::Clamp01(value))];
}
