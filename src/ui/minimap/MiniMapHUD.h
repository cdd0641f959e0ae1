#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"
#include "race/RaceFwd.h"
#include "track/TrackFwd.h"

/// The map on the race HUD: the track painted into a texture, north up, with a marker for every racer.
class MiniMapHUD : public Component {
public:
    /// Paints a disc, clipped to the texture.
    static void RenderFatPixel(int px, int py, int pRad, Color color, Texture& tex);

    void Declare(Fields& fields) override;

    /// Paints the track of the profile's current round.
    void Open();
    void Close();
    void GenerateFromTrack(const TrackSpline& centreSpline);

    float scale = 2.0f;     ///< pixels to the metre
    float padding = 20.0f;  ///< metres around the spline's nodes
    /// When set, `scale` follows from the track instead, so that every circuit fills this many pixels and no more.
    Vector2 fitSize;
    Color lineColor{1.0f, 1.0f, 1.0f, 0.5f};
    Color outlineColor = Color::BLACK;
    Color startLineColor{1.0f, 1.0f, 1.0f, 0.75f};
    Color backgroundColor{0.0f, 0.0f, 0.0f, 0.25f};
    // Radii, in pixels.
    int blurRadius = 2;
    int lineThickness = 6;
    int outlineThickness = 0;  ///< shows where it exceeds the line's
    int startLineThickness = 5;

    float markerScalePlayer = 0.6f;
    float markerScaleOpponent = 0.45f;
    std::shared_ptr<const Texture> overrideSpritePlayer, overrideSpriteOpponent;  ///< null for the racer's helmet
    Handle<Sprite> targetUISprite;  ///< the sprite on its own object unless set

private:
    void Update() override;

    /// Returns the size of the map in pixels.
    Vector2 Frame(const TrackSpline& centreSpline);
    /// In pixels from the map's centre.
    [[nodiscard]] Vector2 ToMap(Vector3 world) const;
    void PaintDisc(Vector3 world, int radius, Color color, Texture& map) const;
    void PaintTrack(const TrackSpline& centreSpline, int radius, Color color, Texture& map) const;
    void PaintStartLine(const TrackSpline& centreSpline, Texture& map) const;
    [[nodiscard]] Handle<Sprite> CreateRacerSprite(const Racer& racer) const;

    struct RacerSprite {
        std::shared_ptr<const Racer> racer;
        Handle<Sprite> sprite;
    };
    /// A list, which the frame's search over a dozen racers reads from a few neighbouring lines of memory.
    std::vector<RacerSprite> racerSprites;
    Vector2 trackWorldCentre;  ///< x and z
    bool initialized = false;
};
