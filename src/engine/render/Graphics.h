#pragma once

#include <array>
#include <memory>

class Camera;
struct Matrix4;
class QuadBatch;
class RenderTexture;
class SceneDrawer;
class Texture;

/// The graphics device. While none exists the game runs all the same, and nothing is drawn.
/// Make it once an OpenGL ES 3.0 context is current, and destroy it before that context.
class Graphics {
public:
    enum class Output {
        Window,     ///< the context's own surface, which must be as large as `Screen` says
        Offscreen,  ///< a buffer that follows the size of `Screen`
    };

    /// The parts of a frame, in the order in which a camera goes through them.
    enum class Pass {
        Prepare,        ///< posing, batching and the textures that a frame brings in
        Survey,         ///< culling and sorting, and the shape of what changes every frame: particles, skinned meshes
        ShadowMap,      ///< of what stands still, when it must be drawn again
        GroundShadows,  ///< tracing the outlines of what moves
        Clear,
        Opaque,
        Backdrop,  ///< the sky and the ground shadows
        Transparent,
        Painted,  ///< the canvas and whatever else paints quads
        Cover,    ///< a picture drawn at another size, stretched onto the screen
        COUNT
    };
    static constexpr std::size_t PASS_COUNT = static_cast<std::size_t>(Pass::COUNT);

    struct FrameStats {
        int triangles = 0;
        int drawCalls = 0;
        /// Milliseconds, the painting included, while `timesPasses` is on; zero otherwise.
        std::array<double, PASS_COUNT> passMs{};
    };

    explicit Graphics(Output output);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    /// Null with rendering off.
    [[nodiscard]] static Graphics* Current();

    /// 0 has no shadows, 1 adds them, and 2 (the default) adds smooth edges and sharper textures on a GPU.
    /// It may be set with rendering off.
    static void SetQualityLevel(int level);
    [[nodiscard]] static int qualityLevel();

    /// Has a picture decoded in the background, so that the frame which first shows it need not wait. It does nothing
    /// with rendering off.
    static void Prefetch(const Texture& texture);

    /// Draws every camera. The work may still be under way when this returns.
    void DrawFrame();
    /// In place of `DrawFrame`, when a frame is not drawn: frees what no camera can use any more.
    void SkipFrame();
    void DrawCamera(const Camera& camera);
    /// Clears the picture, and paints the quads on it as they would be painted on the screen.
    void Paint(const QuadBatch& batch, const Matrix4& worldToClip, const RenderTexture& target);
    /// Frees the static batches, shadow map and buffers of a scene whose objects have just been destroyed, so that the
    /// next scene is built in the room they took. Compiled shaders stay.
    void ForgetScene();
    /// Waits until everything asked for has been drawn.
    void Finish();

    /// Waits at the end of each pass until its painting is done, so that `FrameStats::passMs` can tell what each costs.
    /// The passes then no longer overlap, and a frame takes longer than it otherwise would.
    void TimePasses(bool on);

    /// Of the last `DrawFrame`.
    [[nodiscard]] FrameStats stats() const { return stats_; }
    /// The last frame; in a window, before it is presented. `Texture::EncodePng` makes a screenshot of it.
    [[nodiscard]] std::shared_ptr<Texture> ReadScreen();
    /// Draws a camera that has a target texture, and reads its picture back.
    [[nodiscard]] std::shared_ptr<Texture> Photograph(const Camera& camera);
    /// What this machine takes to clear the screen and cover it with one textured quad: the median, in milliseconds.
    /// It overwrites the last frame.
    [[nodiscard]] double MeasureFloorMs();

private:
    std::unique_ptr<SceneDrawer> drawer;
    FrameStats stats_;
};
