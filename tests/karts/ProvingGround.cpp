/*
 * A ring of spline nodes is written out as track data and built, then karts are put on it and
 * moved by spline time. Lay or LaySkidPad has to run before Enter, and Enter before Carry, since
 * the placing reads the current RaceTrack. Enter recognises the skid pad by its kerb width alone.
 */
#include "karts/ProvingGround.h"

#include <fmt/format.h>

#include "core/catalogue/GameData.h"
#include "karts/assembly/VehicleFactoryDataAdapter.h"
#include "karts/control/VehicleNetworkSync.h"
#include "track/RaceTrack.h"
#include "track/items/TrackItemManager.h"

namespace {

constexpr int SEGMENTS = 40;
// Enter compares the first node's kerb with this value, so an ordinary ring must not have the same
// half width.
constexpr float SKID_PAD_HALF_WIDTH = 580.0f;

void Place(Transform& kart, float t, float across) {
    const TrackSpline::Transform frame = RaceTrack::Instance()->centreSpline.Interpolate(t);
    frame.SnapSceneTransform(kart, 0.0f, 0.2f);
    // The sideways shift starts from the position that the snap has just given, so it has to come
    // second.
    kart.SetPosition(kart.position() + frame.right * across);
}

}  // namespace

ProvingGround::ProvingGround() {
    GameData::Init();
}

void ProvingGround::Lay(const Ring& ring) {
    const float step = 2.0f * Math::PI / SEGMENTS;
    // A Bézier handle a third of the arc long keeps the curve close to a true circle: at 250 m
    // each arc is 39.3 m and each handle 13.1 m.
    const float reach = ring.radius * step / 3.0f;
    std::vector<std::string> nodes;
    for (int i = 0; i < SEGMENTS; ++i) {
        // Node 0 lies at -radius on x and heads along +z, node 10 at +radius on z and heads along
        // +x, which is clockwise from above.
        const float sine = std::sin(step * static_cast<float>(i)), cosine = std::cos(step * static_cast<float>(i));
        nodes.push_back(fmt::format(R"({{"pos": [{}, 0, {}], "outTangent": [{}, 0, {}]}})", -ring.radius * cosine,
                                    ring.radius * sine, reach * sine, reach * cosine));
    }
    const auto track = TestEngine::Build(fmt::format(
        R"({{"components": {{"RaceTrack": {{"centreSpline": {{"kerb": {}, "wall": 3, "nodes": [{}]}}}},
                            "TrackItemManager": {{"trackItems": {{"items": [{}]}}}}}}}})",
        ring.halfWidth, fmt::join(nodes, ","), ring.items));
    track->GetComponent<TrackItemManager>()->OnGenerateMesh(nullptr);
}

void ProvingGround::LaySkidPad() {
    // The half width must stay below the radius; these values leave 20 m between the inner kerb
    // and the ring's centre.
    Lay({.radius = 600.0f, .halfWidth = SKID_PAD_HALF_WIDTH});
}

TestKart ProvingGround::Enter(const Entrant& entrant) {
    const auto racer = std::make_shared<Racer>();
    racer->controlType = entrant.controlType;
    racer->State = Racer::RaceState::Racing;
    const Handle<GameObject> object = VehicleFactoryDataAdapter::CreateKartFromData(
        nullptr, entrant.kart ? *entrant.kart : *GameData::karts().front(),
        {.createRaceComponents = true, .useDynamics = racer->IsLocalHuman(), .useMultiplayerSettings = entrant.online});

    const TestKart kart{object->GetComponent<VehicleBase>(), object->GetComponent<VehicleRaceLogic>(),
                        VehicleController::CreateInputHandler(*object, entrant.mode, 0), racer};
    // No owner reports on these karts, so their network sync would soon hand them to a bot.
    if (const auto sync = object->GetComponent<VehicleNetworkSync>()) sync->DestroyImmediate();
    racer->SetRaceLogic(kart.logic);
    kart.body->EnableDrafting = entrant.drafting;
    kart.logic->warmUpTime = entrant.t;
    // The kart is in its place before the track takes it on, so it does not join from wherever it
    // was created.
    Place(kart.transform(), entrant.t, entrant.across);
    RaceTrack::Instance()->AddVehicle(kart.logic);
    // On the skid pad nobody is off course, so the race's rules are left out.
    if (RaceTrack::Instance()->centreSpline.nodes.front().leftKerb == SKID_PAD_HALF_WIDTH) {
        racer->State = Racer::RaceState::Finished;
    }
    engine.RunFrames(2);
    return kart;
}

void ProvingGround::Carry(const TestKart& kart, float fromT, float toT, float across) {
    constexpr float STRIDE = 0.02f;
    for (float t = fromT; t != toT;) {
        // MoveTowards ends exactly on `toT`, which makes the exact comparison in the loop sound,
        // in either direction. The first frame is already one stride past `fromT`, and equal ends
        // run no frame at all.
        t = Math::MoveTowards(t, toT, STRIDE);
        Place(kart.transform(), t, across);
        engine.RunFrames(1);
    }
}
