#pragma once

#include <memory>
#include <span>

#include "engine/render/renderers/Painter.h"
#include "engine/widgets/canvas/CanvasList.h"
#include "engine/widgets/touch/TouchRouter.h"

class RenderTexture;

/// The root of the interface: it draws the widgets below its object and hands them their touches and keys.
///
/// Below it, positions are canvas units: the screen is 1536 high, with the origin in its centre and y up. In the world
/// the same screen spans heights -1 to 1, which is what an orthographic camera of size 1 at the origin sees.
/// Things are drawn by panel depth, then by widget depth, then in tree order.
class Canvas : public Painter {
public:
    static constexpr float HEIGHT = 1536.0f;
    /// On a screen narrower than 4:3 the canvas keeps this width, and grows in height instead.
    static constexpr float MIN_WIDTH = 2048.0f;

    /// Empty until one has been enabled.
    [[nodiscard]] static const Handle<Canvas>& Instance();

    void Declare(Fields& fields) override;
    void Paint(QuadBatch& batch, const Camera& viewer) override;

    /// Of the whole screen, in canvas units.
    [[nodiscard]] static Vector2 Size();
    /// Pixels count from the screen's lower left corner.
    [[nodiscard]] static Vector2 ScreenToWorld(Vector2 pixel);
    [[nodiscard]] static Vector2 WorldToScreen(Vector2 worldPoint);

    /// The finger whose event is being raised; null outside an event, and for a key.
    [[nodiscard]] static Pointer* CurrentPointer();

    /// The texts of the labels that are on screen and not faded out, back to front.
    [[nodiscard]] std::vector<std::string> VisibleTexts() const;
    /// The enabled areas on screen that have a handler or an object of that name, or all for none; front to back.
    [[nodiscard]] std::vector<Handle<TouchArea>> VisibleAreas(std::string_view name = {}) const;
    /// A picture of the whole screen with nothing on it but `part` and the widgets below it, except those below any of
    /// `except`, as they would be drawn now. Null while nothing is drawn, or when the canvas has no camera of its own.
    [[nodiscard]] std::shared_ptr<RenderTexture> Photograph(const GameObject& part,
                                                            std::span<const Transform* const> except) const;
    /// What would answer a touch there; empty when nothing would.
    [[nodiscard]] Handle<TouchArea> AreaAt(Vector2 pixel) const;

    Handle<Camera> camera;  ///< the only one that shows it; when empty, any that sees its layer

    /// What the engine's loop calls before the frame step, so that a press counts in the frame in which it is made.
    static void DeliverInput();

private:
    void OnEnable() override;
    void FitToScreen();

    CanvasList drawList;
    TouchRouter router;
};
