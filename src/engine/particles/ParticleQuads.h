#pragma once

#include "engine/math/Quaternion.h"
#include "engine/render/resources/Mesh.h"

class Camera;

/// Fills a mesh, in world space, with the quads of particles as one camera should see them.
class ParticleQuads {
public:
    struct Look {
        Vector3 centre;
        float size;   ///< metres across
        float angle;  ///< degrees
        Color color;
    };

    /// Empties the mesh.
    ParticleQuads(Mesh& mesh, const Camera& camera);

    void AddBillboard(const Look& look) { AddTurned(look, right, up); }
    void AddFlat(const Look& look) { AddTurned(look, Vector3::RIGHT, Vector3::FORWARD); }
    /// The top of its texture is at its centre, and the rest trails it by `travel`.
    void AddStreak(const Look& look, Vector3 travel);

private:
    void AddTurned(const Look& look, Vector3 xAxis, Vector3 yAxis);
    void Add(const Look& look, Vector3 centre, Vector3 halfWidth, Vector3 halfHeight);

    Mesh& mesh;
    Vector3 eye, right, up, forward;
    bool perspective;
    float viewHeight;  ///< at a distance of 1
};
