/*
 * Fixes a particle's state at birth and works out its place, size and colour from its age whenever
 * bounds or geometry are asked for. `LateUpdate` turns the emission rate into births and `Emit`
 * adds bursts; both go through `Spawn`, which enforces `maxParticles`. As nothing is stepped from
 * frame to frame, changing acceleration, drag or a curve also reshapes flights already under way.
 * The dead stay in the list until `Spawn` clears them out, so every reader has to test `IsAlive`.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleQuads.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace {

constexpr float FASTEST_EMITTER = 150.0f;  // m/s; anything faster has been put somewhere else, not driven there

// Seeds follow the order in which systems are made, so making them in the same order repeats the
// same sequences. The odd multiplier keeps the seeds distinct.
std::uint64_t NextSeed() {
    static std::uint64_t systemsMade = 0;
    return ++systemsMade * 0x2545F4914F6CDD1Du;
}

float FactorAt(const Curve& curve, float life) {
    return curve.keys.empty() ? 1.0f : curve.Evaluate(life);
}

}  // namespace

ParticleSystem::ParticleSystem() : random(NextSeed()) {
    castShadows = false;
    receiveShadows = false;
}

void ParticleSystem::Declare(Fields& fields) {
    Renderer::Declare(fields);
    fields.Add("playOnAwake", playOnAwake);
    fields.Add("emissionRate", emissionRate);
    fields.Add("maxParticles", maxParticles);
    fields.Add("space", space);
    fields.Add("emitterSize", emitterSize);
    fields.Add("direction", direction);
    fields.Add("spread", spread);
    fields.Add("startSpeed", startSpeed);
    fields.Add("startLifetime", startLifetime);
    fields.Add("startSize", startSize);
    fields.Add("startColor", startColor);
    fields.Add("palette", palette);
    fields.Add("variation", variation);
    fields.Add("scatter", scatter);
    fields.Add("inheritVelocity", inheritVelocity);
    fields.Add("acceleration", acceleration);
    fields.Add("drag", drag);
    fields.Add("spin", spin);
    fields.Add("sizeOverLifetime", sizeOverLifetime);
    fields.Add("alphaOverLifetime", alphaOverLifetime);
    fields.Add("endTint", endTint);
    fields.Add("facing", facing);
    fields.Add("stretch", stretch);
    fields.Add("nearFade", nearFade);
}

void ParticleSystem::Play() {
    playing = true;
}

void ParticleSystem::Emit(int count, const EmitParams& params) {
    // Age 0 puts the whole burst at this instant, unlike steady emission, which spreads births
    // over the frame.
    for (int i = 0; i < count; ++i) Spawn(params, 0.0f);
}

void ParticleSystem::Clear() {
    particles.clear();
}

int ParticleSystem::particleCount() const {
    const double now = Time::time();
    return static_cast<int>(std::ranges::count_if(particles, [now](const Particle& p) { return p.IsAlive(now); }));
}

Bounds ParticleSystem::bounds() const {
    const double now = Time::time();
    const Matrix4 toWorld = SpaceToWorld();
    Bounds around;
    for (const Particle& particle : particles) {
        if (!particle.IsAlive(now)) continue;
        const float age = particle.AgeAt(now);
        const Vector3 centre = toWorld.MultiplyPoint(PositionAt(particle, age));
        const Vector3 reach = Vector3::ONE * particle.size * FactorAt(sizeOverLifetime, age / particle.lifetime);
        around.Encapsulate({centre - reach, centre + reach});
    }
    return around;
}

// The one mesh is emptied and refilled on each call, so what is returned for one camera holds only
// until the next call.
Renderer::Geometry ParticleSystem::GeometryFor(const Camera& camera) {
    const double now = Time::time();
    const Matrix4 toWorld = SpaceToWorld();
    const Vector3 eye = camera.transform().position();
    ParticleQuads quads(mesh, camera);
    for (const Particle& particle : particles) {
        if (!particle.IsAlive(now)) continue;
        const float age = particle.AgeAt(now), life = age / particle.lifetime;
        const Vector3 place = PositionAt(particle, age);
        const Vector3 inWorld = toWorld.MultiplyPoint(place);
        const Color color = ColorAt(particle, life, Distance(inWorld, eye));
        if (color.a <= 0.0f) continue;
        const ParticleQuads::Look look{inWorld, particle.size * FactorAt(sizeOverLifetime, life),
                                       particle.angle + particle.spin * age, color};
        if (facing == Facing::Camera) {
            quads.AddBillboard(look);
        } else if (facing == Facing::Up) {
            quads.AddFlat(look);
        } else {
            const Vector3 velocity = VelocityAt(particle, age, place, toWorld);
            // In world space a streak shows motion relative to the camera, so falling rain slants
            // when the camera moves. A relative speed of 10 m/s with a stretch of 0.02 makes it
            // trail by 0.2 m.
            quads.AddStreak(look, (velocity - (space == Space::World ? camera.velocity() : Vector3())) * stretch);
        }
    }
    mesh.Apply();
    return {&mesh, {}};
}

void ParticleSystem::OnCreate() {
    if (playOnAwake) Play();
}

void ParticleSystem::LateUpdate() {
    const float deltaTime = Time::deltaTime();
    // Without time passing there is nothing to emit, and the velocity below would divide by zero.
    if (deltaTime <= 0.0f) return;
    // Forgetting the position keeps a move made while not emitting from counting as one frame's
    // velocity later.
    if (!playing || emissionRate <= 0.0f) return lastPosition.reset();

    if (space == Space::World) {
        const Vector3 position = transform().position();
        emitterVelocity = (position - lastPosition.value_or(position)) / deltaTime;
        // After a jump, births would otherwise be strewn along the gap and inherit a huge speed.
        if (emitterVelocity.SqrMagnitude() > FASTEST_EMITTER * FASTEST_EMITTER) emitterVelocity = {};
        lastPosition = position;
    }
    // Each is born at its own moment of the frame, so that a fast emitter leaves a trail and not a row of clumps.
    owed = std::min(owed + emissionRate * deltaTime, static_cast<float>(maxParticles));
    // What is still owed after a birth tells how long ago it was due. At 100 per second, 3.5 owed
    // gives ages of 0.025, 0.015 and 0.005 s, oldest first, and carries 0.5 over.
    for (; owed >= 1.0f; owed -= 1.0f) Spawn({}, (owed - 1.0f) / emissionRate);
}

void ParticleSystem::Spawn(const EmitParams& params, float age) {
    // Sweeping only when the list would have to grow or is at its limit keeps most births cheap
    // and reuses the room of the dead.
    if (particles.size() == particles.capacity() || std::ssize(particles) >= maxParticles) ForgetTheDead();
    // All that remain are alive, so the newcomer is dropped and none is cut short.
    if (std::ssize(particles) >= maxParticles) return;

    // The initializers run in the order written, and several draw from `random`; reordering the
    // fields would change every later draw.
    Particle particle{.birth = Time::time() - age,
                      .lifetime = Varied(params.startLifetime.value_or(startLifetime)),
                      .size = Varied(params.startSize.value_or(startSize)),
                      .angle = spin == 0.0f ? 0.0f : random.Range(0.0f, 360.0f),
                      .spin = random.Range(-spin, spin),
                      .origin = params.position ? *params.position : StartPosition(age),
                      .velocity = params.velocity ? *params.velocity : StartVelocity(),
                      .color = params.startColor.value_or(startColor)};
    if (scatter > 0.0f) particle.velocity += random.InsideUnitSphere() * scatter;
    if (!palette.empty()) particle.color = particle.color * palette[random.Range(0, static_cast<int>(palette.size()))];
    particles.push_back(particle);
}

Vector3 ParticleSystem::StartPosition(float age) {
    const Vector3 local = Scale(emitterSize, {random.Value() - 0.5f, random.Value() - 0.5f, random.Value() - 0.5f});
    // The emitter has moved on since the birth: at 30 m/s, a particle aged 0.02 s starts 0.6 m
    // back along the path.
    return space == Space::Local ? local : transform().TransformPoint(local) - emitterVelocity * age;
}

Vector3 ParticleSystem::StartVelocity() {
    Vector3 heading = direction.Normalized();
    if (spread > 0.0f) {
        const Vector3 sideways = Cross(heading, random.InsideUnitSphere()).Normalized();
        // The root spreads headings evenly over the cone, where a plain draw would crowd them at
        // its middle. With a spread of 20 degrees, a draw of 0.25 gives 10.
        const float angle = spread * Math::DEG_TO_RAD * std::sqrt(random.Value());
        heading = heading * std::cos(angle) + sideways * std::sin(angle);
    }
    const Vector3 local = heading * Varied(startSpeed);
    return space == Space::Local ? local : transform().TransformDirection(local) + emitterVelocity * inheritVelocity;
}

void ParticleSystem::ForgetTheDead() {
    std::erase_if(particles, [now = Time::time()](const Particle& particle) { return !particle.IsAlive(now); });
}

Vector3 ParticleSystem::PositionAt(const Particle& particle, float age) const {
    // Without drag this is plain constant acceleration, kept apart because the other form divides
    // by drag.
    if (drag <= 0.0f) return particle.origin + particle.velocity * age + acceleration * (age * age / 2);
    // With drag, velocity approaches this value and the difference from it decays exponentially.
    // An acceleration of -10 with a drag of 2 settles at -5 m/s.
    const Vector3 terminalVelocity = acceleration / drag;
    return particle.origin + terminalVelocity * age +
           (particle.velocity - terminalVelocity) * ((1.0f - std::exp(-drag * age)) / drag);
}

Vector3 ParticleSystem::VelocityAt(const Particle& particle, float age, Vector3 position,
                                   const Matrix4& toWorld) const {
    constexpr float INSTANT = 0.01f;  // seconds
    // A difference of two positions serves both drag cases. Both ends use the same matrix, so a
    // moving object's own velocity is not included.
    return toWorld.MultiplyVector(PositionAt(particle, age + INSTANT) - position) / INSTANT;
}

Color ParticleSystem::ColorAt(const Particle& particle, float life, float distanceToEye) const {
    Color color = particle.color * Math::Lerp(Color::WHITE, endTint, life);
    color.a *= FactorAt(alphaOverLifetime, life);
    // With `nearFade` at 2, a particle is gone at 1 m, at half strength at 1.5 m and untouched at
    // 2 m.
    if (nearFade > 0.0f) color.a *= Math::InverseLerp(nearFade / 2.0f, nearFade, distanceToEye);
    return color;
}

Matrix4 ParticleSystem::SpaceToWorld() const {
    return space == Space::Local ? transform().localToWorld() : Matrix4();
}
