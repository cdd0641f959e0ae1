/*
 * Ties the screen, the object tree and the touch router together. Painting, photographing and the
 * searches for texts and areas all read the tree through a CanvasList built at that moment. Static
 * calls reach the canvas through `current`, which OnEnable sets to the one enabled last.
 * DeliverInput fits the root's scale before it routes touches, so that they meet the layout of the
 * present screen.
 */
#include "engine/widgets/canvas/Canvas.h"

#include <algorithm>
#include <ranges>

#include "engine/assets/Fields.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/resources/RenderTexture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/canvas/Brush.h"
#include "engine/widgets/touch/TouchArea.h"

namespace {

// The least inherited alpha at which a label's text still counts as visible.
constexpr float FAINTEST_READABLE = 0.05f;

Handle<Canvas> current;

bool IsCalled(const TouchArea& area, std::string_view name) {
    return name == area.gameObject().name || name == area.onClick || name == area.onPress || name == area.onRelease;
}

}  // namespace

const Handle<Canvas>& Canvas::Instance() {
    return current;
}

void Canvas::Declare(Fields& fields) {
    fields.Add("camera", camera);
    fields.Add("sortingOrder", sortingOrder);
}

void Canvas::OnEnable() {
    Painter::OnEnable();
    current = this;
    FitToScreen();
}

void Canvas::FitToScreen() {
    // Brings the canvas height to the 2 units that the screen spans in the world: 2 / 1536 unless
    // the canvas has grown taller.
    const Vector3 scale = Vector3::ONE * (2.0f / Size().y);
    if (transform().localScale() != scale) transform().SetLocalScale(scale);
}

void Canvas::DeliverInput() {
    // Disabling a canvas does not clear `current`, so its state is asked here.
    if (!current || !current->isActiveAndEnabled()) return;
    current->FitToScreen();
    current->router.Deliver(current->gameObject());
}

void Canvas::Paint(QuadBatch& batch, const Camera& viewer) {
    if (camera && camera != &viewer) return;
    drawList.Rebuild(gameObject());
    Brush brush(batch);
    for (const CanvasList::Entry& entry : drawList.entries()) brush.Draw(entry);
}

Vector2 Canvas::Size() {
    // At 16:9 this gives about 2731 by 1536. At 5:4 the width of 1920 is raised to 2048, and the
    // height becomes 1638.4. The second `max` keeps rounding from taking the height below its
    // minimum.
    const float width = std::max(HEIGHT * Screen::aspect(), MIN_WIDTH);
    return {width, std::max(width / Screen::aspect(), HEIGHT)};
}

Vector2 Canvas::ScreenToWorld(Vector2 pixel) {
    // Both axes are divided by the height, which keeps their proportions: on a screen of 1920 by
    // 1080 the upper right corner becomes (1.78, 1).
    return (pixel * 2.0f - Screen::size()) / Screen::size().y;
}

Vector2 Canvas::WorldToScreen(Vector2 worldPoint) {
    return (worldPoint * Screen::size().y + Screen::size()) / 2.0f;
}

Pointer* Canvas::CurrentPointer() {
    return current ? current->router.current() : nullptr;
}

std::shared_ptr<RenderTexture> Canvas::Photograph(const GameObject& part,
                                                  std::span<const Transform* const> except) const {
    Graphics* graphics = Graphics::Current();
    if (!graphics || !camera) return nullptr;
    QuadBatch batch;
    Brush brush(batch);
    // The walk starts at `part` with a fresh state, so fades and depths from the objects above it
    // do not count. The list has a name because `entries()` refers into it and it must outlive the
    // loop.
    for (const CanvasList list(part); const CanvasList::Entry& entry : list.entries()) {
        const auto isBelow = [&](const Transform* other) { return entry.element->transform().IsChildOf(*other); };
        if (std::ranges::none_of(except, isBelow)) brush.Draw(entry);
    }
    auto picture = std::make_shared<RenderTexture>(Math::RoundToInt(camera->pixelWidth()),
                                                   Math::RoundToInt(camera->pixelHeight()));
    graphics->Paint(batch, camera->WorldToClip(), *picture);
    return picture;
}

std::vector<std::string> Canvas::VisibleTexts() const {
    std::vector<std::string> texts;
    for (const CanvasList list(gameObject()); const CanvasList::Entry& entry : list.entries()) {
        const auto* label = dynamic_cast<const Label*>(entry.element);
        if (!label || label->text().empty() || entry.state.tint.a < FAINTEST_READABLE) continue;
        // Overlap accepts a rectangle without an area, so a label squeezed to no height has to be
        // ruled out separately.
        if (label->transform().lossyScale().y != 0.0f && entry.Shows(label->LocalRect()))
            texts.push_back(label->text());
    }
    return texts;
}

std::vector<Handle<TouchArea>> Canvas::VisibleAreas(std::string_view name) const {
    std::vector<Handle<TouchArea>> areas;
    for (const CanvasList list(gameObject()); const CanvasList::Entry& entry : list.entries() | std::views::reverse) {
        auto* area = dynamic_cast<TouchArea*>(entry.element);
        // An area that is solid but not interactive is still listed, whereas AreaAt answers empty
        // for it.
        if (!area || !entry.state.solid || !entry.Shows(area->LocalRect())) continue;
        if (name.empty() || IsCalled(*area, name)) areas.emplace_back(area);
    }
    return areas;
}

Handle<TouchArea> Canvas::AreaAt(Vector2 pixel) const {
    return CanvasList(gameObject()).AreaAt(ScreenToWorld(pixel));
}
