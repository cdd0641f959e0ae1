/*
 * Wraps the OpenGL state that the render passes share. Shader variants and samplers are created on
 * first use and cached by key, while blending, depth and target are set directly. Draws are
 * counted for the statistics, and on a software renderer the same count decides when to hand work
 * over to its painting threads. The constructor questions the driver, so a context must be current
 * by then.
 */
#include "engine/render/gl/Device.h"

#include <GLES2/gl2ext.h>

#include <algorithm>

#include "engine/base/EnumNames.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/resources/Texture.h"

namespace {

/// Fewer lots wait less for one another; each holds a few megabytes of the software renderer's while it is painted.
constexpr int TRIANGLES_A_FLUSH = 20000;
constexpr float ANISOTROPY = 8.0f;

// glGetString returns null when it fails, which counts as a no.
bool DriverSays(GLenum question, std::string_view word) {
    const auto* answer = reinterpret_cast<const char*>(glGetString(question));
    return answer && std::string_view(answer).find(word) != std::string_view::npos;
}

bool IsSoftwareRenderer() {
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [](const char* name) { return DriverSays(GL_RENDERER, name); });
}

std::string DefinesFor(ShaderFeatures features, bool software) {
    // Without anisotropic filtering the road would blur a few metres ahead, so it takes a finer level than is due.
    std::string defines = software ? "#define TEXTURE_SHARPNESS -0.9\n" : "#define TEXTURE_SHARPNESS 0.0\n";
    // The enumerator names become the macros that shaders test, so renaming one here means
    // renaming it in the shaders as well.
    for (int i = 0; i < static_cast<int>(ShaderFeature::COUNT); ++i) {
        const auto feature = static_cast<ShaderFeature>(i);
        if (features.Has(feature)) defines.append("#define ").append(EnumName(feature)).append("\n");
    }
    return defines;
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace

Device::Device()
    : software(IsSoftwareRenderer()), hasAnisotropy(DriverSays(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic")) {
    glDisable(GL_DITHER);
    // Lets a surface drawn again at exactly the same depth pass the test, which the default
    // GL_LESS would reject.
    glDepthFunc(GL_LEQUAL);
}

void Device::BeginFrame() {
    stats = {};
    if (timesPasses) {
        // Finishes earlier work first, or it would be counted towards this frame's first pass.
        glFinish();
        passStart = std::chrono::steady_clock::now();
    }
    // Waits until the frame after a compilation, so that variants compiled in the same frame share
    // one compiler. The exchange clears the flag, so the release happens once.
    if (std::exchange(hasJustCompiled, false)) glReleaseShaderCompiler();
}

const Program& Device::Use(const ShaderSource& source, ShaderFeatures features) {
    // The key holds the source's address, not its text, so a ShaderSource must stay where it is
    // for as long as the device lives.
    const std::pair key{&source, features.bits};
    auto found = programs.find(key);
    if (found == programs.end()) {
        found = programs.try_emplace(key, source, DefinesFor(features, software)).first;
        hasJustCompiled = true;
    }
    found->second.Use();
    return found->second;
}

void Device::Bind(TextureUnit unit, const Texture& texture, Sampling sampling) {
    const bool surface = sampling == Sampling::Surface;
    // Comes before glActiveTexture because it may upload, which switches the active unit to
    // UPLOAD_UNIT.
    const GLuint name = GpuTexture::Of(texture, surface ? GpuTexture::Use::Surface : GpuTexture::Use::Flat).name();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);

    const bool repeats = surface ? texture.wrap == Texture::Wrap::Repeat : sampling == Sampling::FlatTiled;
    const GLint magnify = texture.filter == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR;
    // Blending two mipmap levels takes eight texels a sample instead of four, so a software
    // renderer uses the nearest level. Mipmapped textures shrink this way even if their filter is
    // Point.
    const GLint betweenLevels = software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    // A sampler object overrides the texture's own filter and wrap settings, so one texture can be
    // bound as Surface here and Flat there.
    glBindSampler(unit, SamplerFor({.minify = texture.mipmaps ? betweenLevels : magnify,
                                    .magnify = magnify,
                                    .wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE,
                                    .anisotropic = surface && texture.mipmaps && hasAnisotropy && AffordsLuxuries()}));
}

void Device::Apply(const State& state) {
    Switch(GL_BLEND, state.blending != Blending::Off);
    if (state.blending == Blending::Premultiplied) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The target is multiplied by the source: 0.8 under a source of 0.5 becomes 0.4, and white
    // leaves it unchanged.
    if (state.blending == Blending::Multiply) glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    Switch(GL_DEPTH_TEST, state.depth != Depth::Ignore);
    // The mask governs clearing too: after a state that does not write depth, glClear leaves the
    // depth buffer as it was.
    glDepthMask(state.depth == Depth::TestAndWrite);
    Switch(GL_CULL_FACE, state.cullBackFaces);
    Switch(GL_POLYGON_OFFSET_FILL, state.depthBias != 0.0f);
    glPolygonOffset(state.depthBias, state.depthBias);
}

void Device::Target(GLuint frameBuffer, Viewport viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // A scissor left on would clip drawing and clearing in the new target as well.
    glDisable(GL_SCISSOR_TEST);
}

void Device::Draw(const Mesh& mesh, float tolerance) {
    CountDraw(GpuMesh::Of(mesh).Draw(tolerance));
}

void Device::CountDraw(int triangles) {
    stats.triangles += triangles;
    // A mesh that drew nothing adds no draw call.
    stats.drawCalls += triangles > 0;
    unflushedTriangles += triangles;
    // With 15000 triangles waiting, a mesh of 6000 makes 21000 and triggers the handover.
    if (software && unflushedTriangles > TRIANGLES_A_FLUSH) HandOver();
}

void Device::EndPass(Graphics::Pass pass) {
    if (!timesPasses) return;
    glFinish();
    const auto now = std::chrono::steady_clock::now();
    // Adds up, so a pass may end several times in a frame. The exchange makes this end the start
    // of the next pass.
    stats.passMs[static_cast<std::size_t>(pass)] +=
        std::chrono::duration<double, std::milli>(now - std::exchange(passStart, now)).count();
}

void Device::HandOver() {
    unflushedTriangles = 0;
    // The fence goes in behind this lot's commands and takes the place of the earlier lot's, which
    // is null the first time.
    const Fence earlier = std::exchange(painting, Fence(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0), glDeleteSync));
    glFlush();
    // The earlier fence was flushed by its own handover, so this wait needs no flush flag. On
    // return, at most the newest lot is still being painted.
    if (earlier) glClientWaitSync(earlier.get(), 0, GL_TIMEOUT_IGNORED);
}

GLuint Device::SamplerFor(SamplerKey key) {
    const auto [entry, isNew] = samplers.try_emplace(key, glGenSamplers, glDeleteSamplers);
    const GLuint sampler = entry->second;
    // Parameters stay with the sampler object, so they are set once, when the key is new.
    if (!isNew) return sampler;
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, key.minify);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, key.magnify);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, key.wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, key.wrap);
    if (key.anisotropic) glSamplerParameterf(sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, ANISOTROPY);
    return sampler;
}
