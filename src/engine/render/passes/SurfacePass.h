#pragma once

#include "engine/render/passes/View.h"
#include "engine/render/resources/Material.h"

/// One mesh with one material, somewhere in the world.
struct Surface {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4 toWorld;
    bool receiveShadows = true;
    float tolerance = 0.0f;  ///< how far a simplified level may stray, in the mesh's units
};

/// Draws it with the cheapest shader variant that shows its material.
void DrawSurface(Device& device, const View& view, const Surface& surface);

/// Tells apart the shader variants that `DrawSurface` would take for surfaces seen under the same light.
[[nodiscard]] unsigned ShaderKindOf(const Surface& surface, const Lighting& lighting);

/// Draws its depth alone, leaving the fixed-function state as it is.
void DrawDepth(Device& device, const Mesh& mesh, const Material& material, const Matrix4& toClip, float tolerance);
