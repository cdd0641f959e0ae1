#pragma once

#include "engine/render/Frustum.h"
#include "engine/render/gl/Device.h"
#include "engine/render/passes/Lighting.h"

class Camera;
class ShadowMap;

/// What the passes of one camera have in common.
struct View {
    const Camera& camera;
    Vector3 eye;
    Matrix4 worldToClip;
    Frustum frustum;
    Viewport viewport;
    Lighting lighting;
    const ShadowMap* shadowMap = nullptr;  ///< null when nothing static casts a shadow
};
