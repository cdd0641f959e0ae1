#pragma once

#include "engine/scene/GameObject.h"

class Mesh;
struct Material;

namespace Brumblo::Racing {

/// The ribbon of rubber that one tyre leaves in one unbroken skid.
class SkidMark {
public:
    struct SkidDataPoint {
        SkidDataPoint(Vector3 pos, Vector3 normal, float intensity, float width);

        Vector3 pos;      ///< in world space
        Vector3 normal;   ///< of the ground
        float intensity;  ///< 0..1
        float width;      ///< metres, 0.1..0.5
    };

    /// It is drawn on `object`, with a copy of `material`.
    SkidMark(int emitterID, const Material& material, Handle<GameObject> object);

    /// A point within a centimetre of the last only keeps the skid going.
    void AddDataPoint(const SkidDataPoint& point, float systemTime);
    void UpdateFade(float systemTime);
    void Destroy();

    std::vector<SkidDataPoint> points;
    int emitterID;
    float masterFade = 1.0f;      ///< it is destroyed at 0
    float lastCreateTime = 0.0f;  ///< on the system's clock
    Handle<GameObject> gameObject;

private:
    /// Grows the mesh to the newest point; what is already there never changes.
    void UpdateMesh();
    void AddCrossSection(const SkidDataPoint& point);

    std::shared_ptr<Material> material;
    float originalMaterialAlpha;
    std::shared_ptr<Mesh> mesh;  ///< from the second point on
    Vector3 meshEnd;
    float meshLength = 0.0f;
};

}  // namespace Brumblo::Racing
