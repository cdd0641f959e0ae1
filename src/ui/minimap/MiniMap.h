#pragma once

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"
#include "track/TrackFwd.h"

class Camera;
class Mesh;
class Template;
struct Material;

/// The shape of a track on the loading screen: a ribbon along its centre line with a marker at the start, built in
/// front of the UI camera and drawn into a texture, once for each size of the screen that shows it.
class MiniMap : public Component {
public:
    /// A strip `width` wide along the spline, whose positions are multiplied by `scale`. v runs across it.
    [[nodiscard]] static std::shared_ptr<Mesh> GenerateMeshLofted(float step, const TrackSpline& trackSpline,
                                                                  float scale, float width);

    void Declare(Fields& fields) override;

    /// Fits the map to what `cam` sees, which is orthographic and looks at the origin.
    void GenerateFromTrack(const Template& track, const Camera& cam, const Camera& existingUICamera);
    void GenerateFromSpline(const TrackSpline& centreSpline, const Camera& cam, const Camera& existingUICamera);
    void RenderToTexture(const Camera& existingUICamera);

    void DestroyMeshes();
    void DestroyTextures();
    void DestroyRenderCam();

    std::shared_ptr<const Material> trackMaterial, startLineMaterial;
    float scale = 0.5f;        ///< local units to the metre
    float trackWidth = 10.0f;  ///< local units
    int sortingOrder = 1;
    int renderQueue = 3000;
    float screenWidth = 1.0f;   ///< the most that it takes, in halves of the view's width
    float screenHeight = 2.0f;  ///< the same of the view's height, which holds a tall track in
    float maxAspect = 4.0f;     ///< a wider view counts as this wide, for a map that has a frame to stay in
    bool renderToTexture = false;
    Handle<Sprite> targetUISprite;

private:
    void LateUpdate() override;
    void AddRenderer(GameObject& object, std::shared_ptr<const Mesh> mesh, const Material& material, int queue) const;
    void AddStartMarker(const TrackSpline& centreSpline);
    void FitTo(const Camera& cam);
    /// Of the width and height of what `camera` sees: how much a box about its middle needs, to hold the whole map.
    [[nodiscard]] Vector2 ShareOfView(const Camera& camera) const;

    Handle<Camera> renderCam;
    Handle<const Camera> picturedFor;  ///< the interface camera whose view the picture matches
    Vector2 picturedScreenSize;        ///< in pixels
};
