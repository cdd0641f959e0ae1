/*
 * Paints a track into a texture pixel by pixel and moves a marker over it for each racer that has
 * a kart. Frame first settles the scale and the world centre, and ToMap turns world positions into
 * map pixels with them. Painting and Update both go through ToMap, which is what keeps the markers
 * on the painted line. Open starts a race's map, Update creates markers as they are needed, and
 * Close removes them.
 */
#include "ui/minimap/MiniMapHUD.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/catalogue/drivers/DriverData.h"
#include "core/profile/PlayerSettings.h"
#include "core/rounds/Round.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/math/Bounds.h"
#include "engine/render/resources/ColorBytes.h"
#include "engine/render/resources/Texture.h"
#include "engine/widgets/Sprite.h"
#include "karts/VehicleRaceLogic.h"
#include "race/RaceManager.h"
#include "track/RaceTrack.h"
#include "track/util/GaussianBlur.h"

namespace {

constexpr float PAINT_STEP = 0.01f;    ///< of spline time
constexpr int START_LINE_LENGTH = 20;  ///< metres
constexpr int MAP_DEPTH = 2;

constexpr int PIXEL_BYTES = 4;

/// A map takes millions of pixel writes while the race loads, so the colour is only converted once a disc.
void FillRow(std::span<std::uint8_t> rgba, int width, int y, int firstX, int endX, ColorBytes color) {
    if (firstX >= endX) return;
    // In a map 100 pixels wide, x = 5 on row 2 starts at byte (200 + 5) * 4 = 820.
    std::uint8_t* row = &rgba[(static_cast<std::size_t>(y) * width + firstX) * PIXEL_BYTES];
    for (int x = 0; x < endX - firstX; ++x) std::memcpy(row + x * PIXEL_BYTES, &color, PIXEL_BYTES);
}

}  // namespace

// Pixels are overwritten, not blended, so overlapping discs of a translucent colour stay evenly
// translucent. A radius of 0 paints nothing.
void MiniMapHUD::RenderFatPixel(int px, int py, int pRad, Color color, Texture& tex) {
    const ColorBytes bytes = ColorBytes::From(color);
    const std::span<std::uint8_t> rgba = tex.bytes();
    for (int y = std::max(0, py - pRad); y < std::min(tex.height(), py + pRad); ++y) {
        // Half the width of the disc on this row. With radius 5, three rows from the centre, it is
        // 4 and the row runs from px - 4 to px + 4. The limit of px + pRad drops the last pixel of
        // the centre row, which makes the disc 10 wide, as it is high.
        const auto reach = static_cast<int>(std::sqrt(pRad * pRad - (y - py) * (y - py)));
        FillRow(rgba, tex.width(), y, std::max(0, px - reach), std::min({tex.width(), px + reach + 1, px + pRad}),
                bytes);
    }
}

void MiniMapHUD::Declare(Fields& fields) {
    fields.Add("scale", scale);
    fields.Add("padding", padding);
    fields.Add("fitSize", fitSize);
    fields.Add("lineColor", lineColor);
    fields.Add("outlineColor", outlineColor);
    fields.Add("startLineColor", startLineColor);
    fields.Add("backgroundColor", backgroundColor);
    fields.Add("blurRadius", blurRadius);
    fields.Add("lineThickness", lineThickness);
    fields.Add("outlineThickness", outlineThickness);
    fields.Add("startLineThickness", startLineThickness);
    fields.Add("markerScalePlayer", markerScalePlayer);
    fields.Add("markerScaleOpponent", markerScaleOpponent);
    fields.Add("overrideSpritePlayer", overrideSpritePlayer);
    fields.Add("overrideSpriteOpponent", overrideSpriteOpponent);
    fields.Add("targetUISprite", targetUISprite);
}

void MiniMapHUD::Open() {
    // Markers left from an earlier race go first.
    Close();
    const auto round = PlayerSettings::Local()->currentRound();
    if (round && round->track) GenerateFromTrack(RaceTrack::CentreSplineOf(*round->track));
    initialized = true;
}

// The list is emptied before its markers are destroyed. The painted map stays on its sprite.
void MiniMapHUD::Close() {
    initialized = false;
    for (const auto& [_, marker] : std::exchange(racerSprites, {})) {
        if (marker) marker->gameObject().DestroyImmediate();
    }
}

void MiniMapHUD::GenerateFromTrack(const TrackSpline& centreSpline) {
    if (!targetUISprite) targetUISprite = GetComponent<Sprite>();
    if (!targetUISprite) {
        Log::Warning("[MiniMapHUD] No target UI sprite set!");
        return;
    }
    if (centreSpline.nodes.empty()) return;

    const Vector2 size = Frame(centreSpline);
    const auto map = std::make_shared<Texture>(Math::RoundToInt(size.x), Math::RoundToInt(size.y));
    map->Fill(backgroundColor);
    // The order decides what is seen, because each coat replaces the pixels under it: outline,
    // line, then start line. The blur has to follow all of them.
    PaintTrack(centreSpline, outlineThickness, outlineColor, *map);
    PaintTrack(centreSpline, lineThickness, lineColor, *map);
    PaintStartLine(centreSpline, *map);
    if (blurRadius > 0) GaussianBlur::BlurTextureRGBA(*map, blurRadius);
    map->Apply();

    targetUISprite->image = map;
    targetUISprite->depth = MAP_DEPTH;
    targetUISprite->size = {static_cast<float>(map->width()), static_cast<float>(map->height())};
    targetUISprite->gameObject().SetActive(true);
}

// Sets the centre and perhaps the scale, so it must run before anything is painted. For a track of
// 960 by 360 metres with padding 20 and a fitSize of 400 by 300, the scale is min(400 / 1000, 300
// / 400) = 0.4 and the map 400 by 160.
Vector2 MiniMapHUD::Frame(const TrackSpline& centreSpline) {
    Bounds extent;
    // Only nodes are measured. Where the curve swings out beyond them, the padding has to hold it.
    for (const TrackSpline::Node& node : centreSpline.nodes) extent.Encapsulate(node.pos);
    trackWorldCentre = {extent.center().x, extent.center().z};
    const Vector2 trackWorldDimensions{extent.size().x + 2.0f * padding, extent.size().z + 2.0f * padding};
    if (fitSize != Vector2{}) scale = std::min(fitSize.x / trackWorldDimensions.x, fitSize.y / trackWorldDimensions.y);
    return trackWorldDimensions * scale;
}

// Height is dropped and z becomes the map's y. With the centre at (100, 50) and scale 2, a kart at
// x = 130, z = 40 lands on (60, -20).
Vector2 MiniMapHUD::ToMap(Vector3 world) const {
    return (Vector2{world.x, world.z} - trackWorldCentre) * scale;
}

void MiniMapHUD::PaintDisc(Vector3 world, int radius, Color color, Texture& map) const {
    // ToMap counts from the centre, the texture from a corner, so half the texture's size is
    // added.
    const Vector2 pixel =
        ToMap(world) + Vector2{static_cast<float>(map.width()), static_cast<float>(map.height())} * 0.5f;
    RenderFatPixel(Math::RoundToInt(pixel.x), Math::RoundToInt(pixel.y), radius, color, map);
}

// The line is a row of discs, continuous only while neighbours overlap: a larger scale or a
// smaller radius may need a smaller PAINT_STEP.
void MiniMapHUD::PaintTrack(const TrackSpline& centreSpline, int radius, Color color, Texture& map) const {
    for (float t = 0.0f; t < centreSpline.MaxT(); t += PAINT_STEP)
        PaintDisc(centreSpline.InterpolatePos(t), radius, color, map);
}

void MiniMapHUD::PaintStartLine(const TrackSpline& centreSpline, Texture& map) const {
    const TrackSpline::Transform start = centreSpline.Interpolate(0.0f);
    // One disc to the metre, from -10 to 9. At 2 pixels to the metre they lie 2 pixels apart and
    // merge into a bar.
    for (int across = -START_LINE_LENGTH / 2; across < START_LINE_LENGTH / 2; ++across) {
        PaintDisc(start.pos + start.right * static_cast<float>(across), startLineThickness, startLineColor, map);
    }
}

void MiniMapHUD::Update() {
    if (!initialized || !targetUISprite) return;
    const RacerList& racers = RaceManager::Instance().Racers;
    const Vector2 centre = targetUISprite->LocalRect().center();
    const int count = static_cast<int>(racers.size());

    for (const auto& racer : racers) {
        // A racer without a kart has no place on the map.
        if (!racer->RaceLogic()) continue;
        // The entry holds a share in its racer, so the racer stays alive until Close empties the
        // list.
        auto entry = std::ranges::find(racerSprites, racer, &RacerSprite::racer);
        // insert returns the place of the new entry, which stays valid even if the list had to
        // move in memory.
        if (entry == racerSprites.end()) entry = racerSprites.insert(entry, {racer, CreateRacerSprite(*racer)});

        Sprite& marker = *entry->sprite;
        const Vector2 place = centre + ToMap(racer->RaceLogic()->TrackMarker().pos);
        marker.transform().SetLocalPosition({place.x, place.y, 0.0f});
        // The player is on top, and the leader above the others.
        marker.depth = racer->IsLocalHuman() ? count + 1 : count - racer->racePosition;
    }
}

// A child of the map's sprite, so Update can place it in that sprite's local units. The override
// image wins over the helmet's icon, and with neither the marker has no image.
Handle<Sprite> MiniMapHUD::CreateRacerSprite(const Racer& racer) const {
    const bool player = racer.IsLocalHuman();
    const auto marker = GameObject::Create("marker", &targetUISprite->transform())->AddComponent<Sprite>();
    marker->image = player ? overrideSpritePlayer : overrideSpriteOpponent;
    if (!marker->image && racer.DriverData) {
        if (const auto helmet = racer.DriverData->SelectedHelmet()) marker->image = helmet->iconSprite;
    }
    const float size = player ? markerScalePlayer : markerScaleOpponent;
    marker->transform().SetLocalScale({size, size, 1.0f});
    return marker;
}
