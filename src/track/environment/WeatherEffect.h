#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "track/TrackFwd.h"

class ParticleSystem;
class ReflectionProbe;
struct Material;

/// Rain or snow that rides on the chase camera and answers to the speed of the kart it follows.
/// Its templates are under "Weather/", and every part of one is optional.
class WeatherEffect : public Component {
public:
    /// A cylinder of scrolling texture around the viewer.
    struct WeatherLayer {
        Handle<GameObject> model;  ///< made from `radius` and `height` when the template has none
        float radius = 0.0f;
        float height = 0.0f;
        std::shared_ptr<Material> material;  ///< its own copy
        Vector2 scrollRate;                  ///< repeats a second, at rest
        Vector2 scrollRateMax;               ///< at 30 m/s and above
        float velocityTilt = 0.0f;           ///< how far it leans into the wind, in hundredths per m/s

        void Declare(Fields& fields);
    };

    static constexpr std::string_view None = "None";

    /// Empty for `None`, and with a warning for a missing template.
    static Handle<WeatherEffect> CreateWeatherEffect(std::string_view effectName, Transform& targetCamera,
                                                     Handle<IDynamicTrackObject> targetVehicle);

    void Declare(Fields& fields) override;

    Handle<IDynamicTrackObject> target;
    Handle<Transform> groundPlane;                ///< kept on the track under the kart
    Handle<ParticleSystem> globalEmitter;         ///< thins out with speed
    Handle<ParticleSystem> velocityBasedEmitter;  ///< thickens with speed
    Handle<ParticleSystem> groundEmitter;         ///< gets one particle a frame on the road ahead
    Handle<Transform> worldSpaceModel;            ///< holds the layers; follows the camera without turning
    std::vector<WeatherLayer> layers;
    Handle<ReflectionProbe> reflectionProbe;   ///< kept on the track beside the kart
    float reflectionUpdateFrequency = 1.0f;    ///< seconds from one look around to the next
    float speedToEmissionRatio = 0.5f;         ///< particles a second gained per m/s
    float speedToGlobalReductionRatio = 0.5f;  ///< and lost

    /// The kart's, smoothed, in m/s.
    [[nodiscard]] float speed() const { return speed_; }

private:
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void SetUpLayer(WeatherLayer& layer) const;
    void ScrollLayer(WeatherLayer& layer) const;
    void SplashOnRoad(float kartT) const;
    void UpdateEmissionRates() const;
    void UpdateReflections(Vector3 trackPosition);

    float timesinceReflectionUpdate = 0.0f;
    float velocityMaxEmissionRate = 0.0f;
    float globalMaxEmissionRate = 0.0f;
    Vector3 lastWorldPos;
    Vector3 lastVelocity;
    float speed_ = 0.0f;
};
