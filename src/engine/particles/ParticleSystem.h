#pragma once

#include <optional>

#include "engine/math/Curve.h"
#include "engine/math/RandomStream.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/resources/Mesh.h"

/// Emits small pictures that fly, grow and fade, drawn with the renderer's material (docs/rendering.md).
/// A particle's whole flight follows from how it was born, so particles cost nothing per frame until a camera sees
/// them. They draw on a generator of their own, never on the game's.
class ParticleSystem : public Renderer {
public:
    enum class Space { World, Local };  ///< where particles live once born: left behind, or carried along
    enum class Facing {
        Camera,
        Velocity,  ///< streaks: sparks, rain
        Up,        ///< lying flat: splashes
    };

    /// What is set here replaces the system's own start value for one burst.
    struct EmitParams {
        std::optional<Vector3> position;  ///< in the system's `space`, as is the velocity
        std::optional<Vector3> velocity;
        std::optional<float> startSize;
        std::optional<float> startLifetime;
        std::optional<Color> startColor;
    };

    ParticleSystem();
    void Declare(Fields& fields) override;

    bool playOnAwake = true;
    float emissionRate = 10.0f;  ///< per second, while playing
    int maxParticles = 200;
    Space space = Space::World;

    Vector3 emitterSize;                   ///< of the box around the object in which particles are born
    Vector3 direction = Vector3::FORWARD;  ///< in the object's space
    float spread = 0.0f;                   ///< degrees off `direction`, at most
    float startSpeed = 1.0f;               ///< m/s
    float startLifetime = 1.0f;            ///< seconds
    float startSize = 1.0f;                ///< metres across
    Color startColor;
    std::vector<Color> palette;    ///< when given, each particle's colour is multiplied by one of these
    float variation = 0.0f;        ///< 0..1: speed, lifetime and size each fall short by up to this fraction
    float scatter = 0.0f;          ///< m/s in a random direction, added to any start velocity
    float inheritVelocity = 0.0f;  ///< the share of the object's own velocity that particles start with

    Vector3 acceleration;     ///< m/s² in the system's `space`: gravity, wind, rising heat
    float drag = 0.0f;        ///< per second
    float spin = 0.0f;        ///< degrees per second either way, at most; spinning particles start at any angle
    Curve sizeOverLifetime;   ///< a factor over 0..1; without keys, 1
    Curve alphaOverLifetime;  ///< likewise
    Color endTint;            ///< the colour is multiplied by this more and more as the particle ages

    Facing facing = Facing::Camera;
    float stretch = 0.02f;  ///< seconds of its flight, as the camera sees it, that a streak covers
    float nearFade = 0.0f;  ///< metres from the camera within which they fade, and are gone at half of it

    void Play();
    /// No more are emitted; those in the air live on.
    void Stop() { playing = false; }
    [[nodiscard]] bool isPlaying() const { return playing; }
    /// At once, playing or not.
    void Emit(int count, const EmitParams& params);
    void Emit(int count) { Emit(count, EmitParams()); }
    void Clear();
    [[nodiscard]] int particleCount() const;

    [[nodiscard]] Bounds bounds() const override;
    [[nodiscard]] Geometry GeometryFor(const Camera& camera) override;

private:
    struct Particle {
        double birth;  ///< game time
        float lifetime, size, angle, spin;
        Vector3 origin, velocity;
        Color color;

        [[nodiscard]] float AgeAt(double time) const { return static_cast<float>(time - birth); }
        [[nodiscard]] bool IsAlive(double time) const { return AgeAt(time) < lifetime; }
    };

    void OnCreate() override;
    void LateUpdate() override;

    void Spawn(const EmitParams& params, float age);
    [[nodiscard]] Vector3 StartPosition(float age);
    [[nodiscard]] Vector3 StartVelocity();
    [[nodiscard]] float Varied(float value) { return value * (1.0f - variation * random.Value()); }
    void ForgetTheDead();
    [[nodiscard]] Vector3 PositionAt(const Particle& particle, float age) const;
    /// In world space, from where it is a moment later; `position` is where it is at `age`, in the particles' space.
    [[nodiscard]] Vector3 VelocityAt(const Particle& particle, float age, Vector3 position,
                                     const Matrix4& toWorld) const;
    /// Tinted and faded with `life`, from 0 at its birth to 1 at its death, and faded near the eye.
    [[nodiscard]] Color ColorAt(const Particle& particle, float life, float distanceToEye) const;
    [[nodiscard]] Matrix4 SpaceToWorld() const;

    std::vector<Particle> particles;  ///< oldest first; some may have died
    RandomStream random;
    bool playing = false;
    float owed = 0.0f;  ///< the fraction of a particle that earlier frames left over
    std::optional<Vector3> lastPosition;
    Vector3 emitterVelocity;
    Mesh mesh;
};
