#include "menus/map/UILevelMapPainting.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/resources/Texture.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/canvas/Canvas.h"
#include "menus/map/LevelMapRoute.h"

namespace {

/// Strips kept beyond each edge of the screen, for a map that moves later in the frame or turns back.
constexpr int SPARE_STRIPS = 1;
/// Canvas units by which a strip reaches under the next, so that rounding never opens a seam.
constexpr float OVERLAP = 2.0f;
/// The smallest that a texture may be held on the device; a strip shown smaller than that is drawn from mipmaps.
constexpr float SMALLEST_DEVICE_SCALE = 0.5f;

/// The size that this screen shows a strip at, against the size that its picture `pictureWidth` was drawn at.
float ShownScale(const LevelMapRoute& route, int pictureWidth) {
    return route.stripSize.x * Screen::size().y / Canvas::Size().y / static_cast<float>(pictureWidth);
}

/// Whether a picture held for a smaller screen would be drawn blurred on this one.
bool IsHeldTooSmall(const Handle<GameObject>& strip, const LevelMapRoute& route) {
    const auto sprite = strip->GetComponent<Sprite>();
    if (!sprite || !sprite->image) return false;
    const Texture& picture = *sprite->image;
    return picture.deviceScale < std::clamp(ShownScale(route, picture.width()), SMALLEST_DEVICE_SCALE, 1.0f);
}

}  // namespace

void UILevelMapPainting::Declare(Fields& fields) {
    fields.Require("route", route);
    fields.Require("folder", folder);
    strips.resize(route->stripCount);
}

void UILevelMapPainting::LateUpdate() {
    const int first = StripAt(Canvas::ScreenToWorld({}).y) - SPARE_STRIPS;
    const int last = StripAt(Canvas::ScreenToWorld(Screen::size()).y) + SPARE_STRIPS;
    for (int i = 0; i < route->stripCount; ++i) {
        const bool wanted = i >= first && i <= last;
        // The window has grown since the strip was loaded.
        if (wanted && strips[i] && IsHeldTooSmall(strips[i], *route)) strips[i]->DestroyImmediate();
        if (wanted && !strips[i]) strips[i] = LoadStrip(i);
        if (!wanted && strips[i]) strips[i]->DestroyImmediate();
    }
}

int UILevelMapPainting::StripAt(float worldHeight) const {
    const float height = transform().InverseTransformPoint({0.0f, worldHeight, 0.0f}).y;
    return Math::FloorToInt((height - route->south) / route->stripSize.y);
}

Handle<GameObject> UILevelMapPainting::LoadStrip(int index) const {
    const std::string name = std::to_string(index);
    const auto strip = GameObject::Create(name, &transform());
    strip->transform().SetLocalPosition({0.0f, route->south + route->stripSize.y * static_cast<float>(index), 0.0f});
    const auto sprite = strip->AddComponent<Sprite>();
    sprite->image = LoadPicture(name);
    sprite->size = route->stripSize + Vector2{0.0f, OVERLAP};
    sprite->pivot = Pivot::Bottom;
    return strip;
}

std::shared_ptr<const Texture> UILevelMapPainting::LoadPicture(const std::string& name) const {
    // A copy of its own is freed with the strip, where a shared one would wait for the next scene change.
    const std::shared_ptr<Texture> picture = Assets::LoadCopy<Texture>(folder + "/" + name);
    if (!picture) return nullptr;
    // Drawn for large screens, it is held at the size that it is shown at, or at half size with mipmaps below that.
    const float shown = ShownScale(*route, picture->width());
    picture->deviceScale = std::clamp(shown, SMALLEST_DEVICE_SCALE, 1.0f);
    picture->mipmaps = shown < SMALLEST_DEVICE_SCALE;
    Graphics::Prefetch(*picture);
    return picture;
}
