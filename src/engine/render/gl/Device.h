#pragma once

#include <chrono>
#include <map>

#include "engine/render/Graphics.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/Program.h"

class Mesh;
class Texture;

/// Parts of a shader that are compiled in or out, spelt as the shaders spell them.
enum class ShaderFeature { TEXTURE, DETAIL, LIT, GLOSS, SHADOW, FINE_SHADOW, CUTOUT, BLEND, SNOW, COUNT };

struct ShaderFeatures {
    unsigned bits = 0;

    [[nodiscard]] constexpr ShaderFeatures With(ShaderFeature feature, bool wanted = true) const {
        return {bits | (wanted ? 1u << static_cast<int>(feature) : 0u)};
    }
    [[nodiscard]] constexpr bool Has(ShaderFeature feature) const { return With(feature).bits == bits; }
};

/// Whole pixels of a target, from its lower left corner.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Viewport&) const = default;
};

/// What the passes share of OpenGL: shader variants, samplers, fixed-function state and the frame's counts.
class Device {
public:
    enum class Blending { Off, Premultiplied, Multiply };
    enum class Depth { Ignore, Test, TestAndWrite };
    enum class Sampling {
        Surface,  ///< as the texture asks, and as sharp at a slant as the device can afford
        Flat,     ///< seen square on, and clamped
        FlatTiled,
    };

    struct State {
        Blending blending = Blending::Off;
        Depth depth = Depth::Ignore;
        bool cullBackFaces = false;
        float depthBias = 0.0f;  ///< in depth steps and pixels of slope; negative is nearer
    };

    Device();

    Graphics::FrameStats stats;
    bool timesPasses = false;  ///< see `Graphics::TimePasses`

    /// Whether there is a GPU, and the quality level allows what only a GPU can afford.
    [[nodiscard]] bool AffordsLuxuries() const { return !software && Graphics::qualityLevel() >= 2; }

    /// Resets `stats`.
    void BeginFrame();

    /// Compiles the variant when it is first asked for, and keeps it from scene to scene: compiling the same few again
    /// for every scene would make a software renderer's memory grow with every race, for as long as the game ran.
    const Program& Use(const ShaderSource& source, ShaderFeatures features = {});
    void Bind(TextureUnit unit, const Texture& texture, Sampling sampling);
    static void Apply(const State& state);
    static void Target(GLuint frameBuffer, Viewport viewport);

    /// `tolerance` is how far a simplified level may stray, in the mesh's units.
    void Draw(const Mesh& mesh, float tolerance = 0.0f);
    void CountDraw(int triangles);
    /// While passes are timed, waits for the painting of all that was asked since the last pass ended, and counts the
    /// time since then towards this one.
    void EndPass(Graphics::Pass pass);

private:
    struct SamplerKey {
        GLint minify, magnify, wrap;
        bool anisotropic;

        auto operator<=>(const SamplerKey&) const = default;
    };

    using Fence = std::unique_ptr<std::remove_pointer_t<GLsync>, void (*)(GLsync)>;

    /// A software renderer sets up triangles on this thread, and its other threads paint nothing until they are handed
    /// over. It then waits for the lot before, since a longer queue gains no time and holds megabytes for each lot.
    void HandOver();
    [[nodiscard]] GLuint SamplerFor(SamplerKey key);

    bool software;
    bool hasAnisotropy;
    int unflushedTriangles = 0;
    bool hasJustCompiled = false;
    std::chrono::steady_clock::time_point passStart;
    Fence painting{nullptr, glDeleteSync};  ///< of the lot that was handed over last
    std::map<std::pair<const ShaderSource*, unsigned>, Program> programs;
    std::map<SamplerKey, GlObject> samplers;
};
