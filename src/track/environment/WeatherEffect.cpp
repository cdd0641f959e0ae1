/*
 * Keeps a weather effect around the camera and drives it from the motion of a target. FixedUpdate
 * measures the target's velocity and a smoothed speed; LateUpdate uses both to place the ground
 * plane and the probe, drop splashes, set emission rates, and scroll and tilt the layers. Start
 * has to run first, because it records the emitters' full rates and the target's first position.
 * Without a target both updates return at once and the effect stays as it was.
 */
#include "track/environment/WeatherEffect.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/math/GlobalRandom.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/scene/Time.h"
#include "engine/scene/loading/Template.h"
#include "track/RaceTrack.h"
#include "track/environment/Environment.h"
#include "track/util/GeneratedObjects.h"

namespace {

// Each step closes a sixteenth of the gap: from rest to a steady 32 m/s, the speed reads 2 after
// one step and 3.875 after two.
constexpr float SPEED_SMOOTHING = 1.0f / 16.0f;  ///< for each physics step
constexpr float FULL_SCROLL_SPEED = 30.0f;       ///< m/s
constexpr int LAYER_SEGMENTS = 10;

constexpr float SPLASH_BEHIND = 0.25f, SPLASH_AHEAD = 1.25f;                   ///< of t
constexpr float SPLASH_ASIDE = 6.0f, SPLASH_LIFT = 0.1f, SPLASH_SIZE = 0.45f;  ///< metres
constexpr float SPLASH_SECONDS = 0.4f;

// Takes off or adds a single repeat, so it suits offsets less than one repeat outside the range:
// 1.3 becomes 0.3, and -0.2 becomes 0.8.
float WrapOnce(float offset) {
    if (offset > 1.0f) offset -= 1.0f;
    return offset < 0.0f ? offset + 1.0f : offset;
}

// Replaces the whole rotation with the shortest turn from world up, so any heading the object had
// is lost.
void PointUp(Transform& object, Vector3 up) {
    object.SetRotation(Quaternion::FromToRotation(Vector3::UP, up));
}

}  // namespace

Handle<WeatherEffect> WeatherEffect::CreateWeatherEffect(std::string_view effectName, Transform& targetCamera,
                                                         Handle<IDynamicTrackObject> targetVehicle) {
    if (effectName == None) return {};
    const std::string path = fmt::format("Weather/{}", effectName);
    const Handle<GameObject> object = Instantiate(path, &targetCamera);
    if (!object) {
        Log::Warning("Weather system prefab not found: \"{}\"", path);
        return {};
    }
    object->name = effectName;
    object->transform().SetLocalPosition({});
    object->transform().SetLocalRotation({});
    const auto effect = object->GetComponent<WeatherEffect>();
    // Start reads the first position from the target, so it has to be set by then.
    if (effect) effect->target = std::move(targetVehicle);
    return effect;
}

void WeatherEffect::WeatherLayer::Declare(Fields& fields) {
    fields.Add("model", model);
    fields.Add("radius", radius);
    fields.Add("height", height);
    fields.Require("material", material);
    fields.Add("scrollRate", scrollRate);
    fields.Add("scrollRateMax", scrollRateMax);
    fields.Add("velocityTilt", velocityTilt);
}

void WeatherEffect::Declare(Fields& fields) {
    fields.Add("groundPlane", groundPlane);
    fields.Add("globalEmitter", globalEmitter);
    fields.Add("velocityBasedEmitter", velocityBasedEmitter);
    fields.Add("groundEmitter", groundEmitter);
    fields.Add("worldSpaceModel", worldSpaceModel);
    fields.Add("layers", layers);
    fields.Add("reflectionProbe", reflectionProbe);
    fields.Add("reflectionUpdateFrequency", reflectionUpdateFrequency);
    fields.Add("speedToEmissionRatio", speedToEmissionRatio);
    fields.Add("speedToGlobalReductionRatio", speedToGlobalReductionRatio);
}

void WeatherEffect::Start() {
    // The rates set in the template serve as the maxima. They must be saved here, because
    // UpdateEmissionRates overwrites them every frame.
    if (velocityBasedEmitter) velocityMaxEmissionRate = velocityBasedEmitter->emissionRate;
    if (globalEmitter) globalMaxEmissionRate = globalEmitter->emissionRate;
    // This emitter gets its particles one by one from SplashOnRoad, so its own emission is
    // switched off.
    if (groundEmitter) groundEmitter->emissionRate = 0.0f;
    // Once detached from the camera, the model no longer turns with it; LateUpdate copies over the
    // position alone.
    if (worldSpaceModel) worldSpaceModel->SetParent(nullptr);
    if (reflectionProbe) {
        reflectionProbe->transform().SetParent(nullptr);
        reflectionProbe->RenderProbe();
    }
    // Otherwise the first physics step would take the whole distance from the world origin as one
    // step's movement and report a huge speed.
    if (target) lastWorldPos = target->Position();
    for (WeatherLayer& layer : layers) SetUpLayer(layer);
}

void WeatherEffect::SetUpLayer(WeatherLayer& layer) const {
    // The material is a required field, so it is used without a null check.
    layer.material->textureOffset = {};
    if (layer.model) {
        // A model from the template keeps its own shape and place, and just takes on the material
        // that ScrollLayer moves.
        if (const auto renderer = layer.model->GetComponent<Renderer>()) renderer->material = layer.material;
        return;
    }
    layer.model = GameObject::Create("weatherLayer", worldSpaceModel.get());
    layer.model->layer = gameObject().layer;
    // For height 40 and radius 5 this is 20 - 10 = 10. A cylinder centred there spans -10 to 30,
    // reaching two radii below the viewer and the rest above.
    const float middle = layer.height / 2.0f - 2.0f * layer.radius;
    auto cylinder = Environment::GenerateBackgroundCylinder(layer.radius, layer.height, middle, LAYER_SEGMENTS, 1.0f);
    GeneratedObjects::Show(*layer.model, std::move(cylinder), layer.material).receiveShadows = false;
}

void WeatherEffect::FixedUpdate() {
    if (!target) return;
    const Vector3 position = target->Position();
    // Has to come before `lastWorldPos` is overwritten. This velocity is left raw and sets the
    // tilt of the layers, while the smoothed speed sets the scrolling and the emission.
    lastVelocity = (position - lastWorldPos) / Time::FIXED_DELTA_TIME;
    speed_ = Math::Lerp(speed_, lastVelocity.Magnitude(), SPEED_SMOOTHING);
    lastWorldPos = position;
}

void WeatherEffect::LateUpdate() {
    if (!target) return;
    const TrackSpline::Transform& marker = target->TrackMarker();
    if (groundPlane) {
        groundPlane->SetPosition(marker.pos);
        PointUp(*groundPlane, marker.up);
    }
    SplashOnRoad(marker.t);
    UpdateEmissionRates();
    for (WeatherLayer& layer : layers) ScrollLayer(layer);
    if (worldSpaceModel) worldSpaceModel->SetPosition(transform().position());
    if (reflectionProbe) UpdateReflections(marker.pos);
}

void WeatherEffect::UpdateReflections(Vector3 trackPosition) {
    reflectionProbe->transform().SetPosition(trackPosition);
    timesinceReflectionUpdate += Time::deltaTime();
    // Despite its name, the setting is a period in seconds. The probe moves every frame but
    // renders only once the timer has passed the period, and the timer then restarts from zero.
    if (timesinceReflectionUpdate <= reflectionUpdateFrequency) return;
    timesinceReflectionUpdate = 0.0f;
    reflectionProbe->RenderProbe();
}

void WeatherEffect::SplashOnRoad(float kartT) const {
    const auto track = RaceTrack::Instance();
    // Splashes do not age while the race is paused, so they would pile up.
    if (!groundEmitter || !track || Time::deltaTime() == 0.0f) return;
    // For a kart at t = 10 the splash lands between 9.75 and 11.25, so most fall ahead, where the
    // camera looks.
    const auto frame =
        track->centreSpline.Interpolate(GlobalRandom::Range(kartT - SPLASH_BEHIND, kartT + SPLASH_AHEAD));
    const float across = GlobalRandom::Range(-SPLASH_ASIDE, SPLASH_ASIDE);
    groundEmitter->Emit(1, {.position = frame.pos + frame.right * across + Vector3::UP * SPLASH_LIFT,
                            .velocity = Vector3::ZERO,
                            .startSize = SPLASH_SIZE,
                            .startLifetime = SPLASH_SECONDS,
                            .startColor = Color::WHITE});
}

// With both ratios at 0.5, a speed of 30 m/s gives the velocity emitter 15 particles a second, or
// its maximum if that is lower, and takes 15 from the global one, down to zero at the least.
void WeatherEffect::UpdateEmissionRates() const {
    if (velocityBasedEmitter) {
        velocityBasedEmitter->emissionRate = std::min(speed_ * speedToEmissionRatio, velocityMaxEmissionRate);
    }
    if (globalEmitter) {
        globalEmitter->emissionRate =
            Math::Clamp(globalMaxEmissionRate - speed_ * speedToGlobalReductionRatio, 0.0f, globalMaxEmissionRate);
    }
}

void WeatherEffect::ScrollLayer(WeatherLayer& layer) const {
    const Vector2 rate = Math::Lerp(layer.scrollRate, layer.scrollRateMax, speed_ / FULL_SCROLL_SPEED);
    // The offset is built up frame by frame, not worked out from the total time, so a change of
    // speed alters the rate without making the texture jump.
    const Vector2 offset = layer.material->textureOffset + rate * Time::deltaTime();
    layer.material->textureOffset = {WrapOnce(offset.x), WrapOnce(offset.y)};
    // With a tilt of 2 and a velocity of 25 m/s, the up vector gains 0.5 along the motion and the
    // layer leans by about 27 degrees.
    if (layer.model)
        PointUp(layer.model->transform(), (Vector3::UP + lastVelocity * layer.velocityTilt / 100.0f).Normalized());
}
