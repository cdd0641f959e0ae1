/*
 * Fronts the `SceneDrawer` with whole-frame, single-camera and read-back operations. `DrawFrame`
 * asks `Camera` for the order, lets the drawer prepare, draws each camera, and sees to it that the
 * screen is cleared once at the right moment. The constructor and destructor maintain `current`,
 * by which the rest of the engine learns whether there is anything to draw with.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <chrono>

#include "engine/math/RandomStream.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/passes/SceneDrawer.h"

namespace {

constexpr int HIGHEST_QUALITY = 2;
constexpr int FLOOR_SAMPLES = 61;
constexpr int FLOOR_TEXTURE_PIXELS = 512;

Graphics* current = nullptr;
// Kept outside the class, so that the level can be set before a `Graphics` exists and outlives
// one.
int quality = HIGHEST_QUALITY;

bool FillsTheScreen(const Camera& camera) {
    return camera.ClearsColor() && camera.rect == Rect{0, 0, 1, 1};
}

Texture Noise() {
    Texture noise(FLOOR_TEXTURE_PIXELS, FLOOR_TEXTURE_PIXELS);
    RandomStream random;
    for (std::uint8_t& byte : noise.bytes()) byte = static_cast<std::uint8_t>(random.Range(0, 256));
    return noise;
}

/// Of whatever was drawn on last.
std::shared_ptr<Texture> ReadTarget(int width, int height) {
    auto picture = std::make_shared<Texture>(width, height);
    const std::span<std::uint8_t> rgba = picture->bytes();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // Blending can leave any alpha in the target, which would make the picture see-through, so
    // every fourth byte is made opaque.
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) rgba[alpha] = 255;
    return picture;
}

}  // namespace

Graphics::Graphics(Output output) : drawer(std::make_unique<SceneDrawer>(output)) {
    current = this;
}

Graphics::~Graphics() {
    // Reset by hand, because as a member the drawer would otherwise be destroyed only after
    // `AbandonAll` had run and `current` was null.
    drawer.reset();
    GlObject::AbandonAll();
    current = nullptr;
}

Graphics* Graphics::Current() {
    return current;
}

void Graphics::SetQualityLevel(int level) {
    quality = Math::Clamp(level, 0, HIGHEST_QUALITY);
}

int Graphics::qualityLevel() {
    return quality;
}

void Graphics::Prefetch(const Texture& texture) {
    if (current) GpuTexture::Expect(texture);
}

void Graphics::DrawFrame() {
    const std::vector<Camera*> cameras = Camera::InDrawingOrder();
    drawer->BeginFrame(cameras);
    drawer->Prepare();
    // A first camera that covers the whole screen clears it itself. Otherwise the screen is cleared before the first
    // camera that draws on it, or at the end when none does.
    bool screenIsStale = true;
    for (const Camera* camera : cameras) {
        // The order of the conditions matters: a camera with a target texture stops at the first
        // and leaves the flag set, so only the first camera on the screen uses it up. With a
        // texture camera followed by one on half the screen, the clear comes just before the
        // second.
        if (!camera->targetTexture && std::exchange(screenIsStale, false) && !FillsTheScreen(*camera))
            drawer->ClearScreen();
        drawer->Draw(*camera);
    }
    if (screenIsStale) drawer->ClearScreen();
    // Copied after the last possible clear, so that `stats` covers the whole frame.
    stats_ = drawer->device.stats;
}

void Graphics::SkipFrame() {
    drawer->SkipFrame(Camera::InDrawingOrder());
}

void Graphics::TimePasses(bool on) {
    drawer->device.timesPasses = on;
}

void Graphics::DrawCamera(const Camera& camera) {
    drawer->Prepare();
    drawer->Draw(camera);
    if (camera.targetTexture) GpuTexture::Of(*camera.targetTexture).ReleaseDepth();
}

void Graphics::Paint(const QuadBatch& batch, const Matrix4& worldToClip, const RenderTexture& target) {
    drawer->Paint(batch, worldToClip, target);
}

void Graphics::ForgetScene() {
    drawer->ForgetScene();
}

void Graphics::Finish() {
    glFinish();
}

std::shared_ptr<Texture> Graphics::ReadScreen() {
    // `glReadPixels` reads the framebuffer that is bound, so the screen has to be made the target
    // first.
    const Viewport screen = drawer->TargetScreen();
    return ReadTarget(screen.width, screen.height);
}

std::shared_ptr<Texture> Graphics::Photograph(const Camera& camera) {
    DrawCamera(camera);
    // The camera must have a target texture, which is dereferenced here. The read relies on that
    // texture still being bound after `DrawCamera`.
    return ReadTarget(camera.targetTexture->width(), camera.targetTexture->height());
}

double Graphics::MeasureFloorMs() {
    using Clock = std::chrono::steady_clock;
    const Texture picture = Noise();
    std::array<double, FLOOR_SAMPLES> samples{};
    for (double& milliseconds : samples) {
        const Clock::time_point start = Clock::now();
        drawer->ClearScreen();
        drawer->CoverScreen(picture);
        // OpenGL only queues work, so without waiting here the clock would measure the calls and
        // not the drawing.
        Finish();
        milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    std::ranges::sort(samples);
    // Of 61 sorted samples this is number 30 counting from 0, with 30 on either side, so a slow
    // first round or a hiccup hardly shifts the result.
    return samples[FLOOR_SAMPLES / 2];
}
