/*
 * Checks what a kart leaves behind and throws up: skid ribbons, surface and weather particles, the
 * jet and the sparks. One fixture feeds points straight to the skid mark system, another drives a
 * lone wheel over a made-up surface, and a third slides a real kart on a laid track. Marks and
 * particles age only as frames run, so each test sets something off, lets time pass and then looks
 * at what is still there.
 */
#include <gtest/gtest.h>

#include "core/QualityManager.h"
#include "core/rounds/Round.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/loading/Template.h"
#include "karts/ProvingGround.h"
#include "karts/effects/EffectsManager.h"
#include "karts/effects/PlayerVehicleEffects.h"
#include "karts/effects/SkidMarkSystem.h"
#include "karts/effects/VehicleEffect.h"
#include "karts/effects/VehicleEffectLocation.h"
#include "race/RaceManager.h"
#include "support/Near.h"
#include "support/TestEngine.h"
#include "track/contact/TrackMaterial.h"

namespace {

struct SkidMarks : testing::Test {
    /// A point a frame, a metre apart along +z.
    void Skid(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The count goes on from call to call, so a later skid continues where the last one
            // ended. The normal is two long and the strength negative; the ribbon must still lie
            // 0.05 up, with an alpha of 0.5.
            marks->AddSkidPoint(7, {0, 0, distance++}, Vector3::UP * 2, -0.5f, 0.2f);
            engine.RunFrames(1);
        }
    }

    // Members are built in this order, so the engine is up before the object below is created, and
    // it is torn down last.
    TestEngine engine;
    Handle<SkidMarkSystem> marks = GameObject::Create("SkidMarkSystem")->AddComponent<SkidMarkSystem>();
    float distance = 0.0f;
};

struct KartEffects : testing::Test {
    /// The names of the effects that are running at the end of it.
    std::vector<std::string> DriveOn(const std::string& surfaceEffect, float seconds) {
        TrackMaterial ground;
        ground.particleEffects = {surfaceEffect};
        for (int frame = 0; frame < seconds * engine.framesPerSecond; ++frame) {
            // Asked for again on each frame. The wheel is the same one in every call, so effects
            // of an earlier surface may still be among those returned.
            wheel->UpdateEffects(20.0f, 0.0f, &ground);
            engine.RunFrames(1);
        }
        std::vector<std::string> names;
        for (const auto& running : wheel->activeEffects) names.push_back(running.effect->gameObject().name);
        return names;
    }

    TestEngine engine;
    LogCapture log;
    Handle<VehicleEffectLocation> wheel = GameObject::Create("Wheel")->AddComponent<VehicleEffectLocation>();
};

/// The player's kart on the ring, laying rubber.
struct Tyres : ProvingGround {
    Tyres() {
        Lay({});
        // Made after the track is laid and before any kart enters, so the marks are there to be
        // drawn on from the first frame.
        marks = GameObject::Create("SkidMarkSystem")->AddComponent<SkidMarkSystem>();
    }

    /// Up to speed, then thrown sideways for a few frames.
    TestKart Sliding(float sideways) {
        const TestKart kart = Enter({});
        kart.controls().AccelButton = 1.0f;
        engine.RunSeconds(3.0f);
        kart.controls().AccelButton = 0.0f;
        const auto body = kart.body->GetComponent<RigidBody>();
        // Added to the speed it already has, so it keeps going forward while it slides.
        body->velocity = body->velocity + kart.transform().right() * sideways;
        engine.RunFrames(4);
        return kart;
    }

    [[nodiscard]] float LongestStep() const {
        float longest = 0.0f;
        for (const auto& ribbon : marks->skidMarks()) {
            // Measures only between neighbours within one ribbon; a gap between two ribbons is no
            // drawn mark, and a ribbon of one point adds nothing.
            for (std::size_t i = 1; i < ribbon.points.size(); ++i)
                longest = std::max(longest, Distance(ribbon.points[i - 1].pos, ribbon.points[i].pos));
        }
        return longest;
    }

    Handle<SkidMarkSystem> marks;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(SkidMarks, ARibbonLiesJustAboveTheGroundFacingUp) {
    Skid(1);
    GameObject& object = *marks->skidMarks().front().gameObject;
    // One point has no length, so there is nothing to draw yet.
    EXPECT_FALSE(object.GetComponent<MeshRenderer>());
    Skid(2);
    // A copy, so that working out the normals below leaves the ribbon's own mesh alone.
    Mesh mesh = *object.GetComponent<MeshRenderer>()->mesh;
    ASSERT_EQ(mesh.vertices.size(), 6u);
    // Each point gives two vertices, so 4 and 5 are the edges of the third point, at z = 2.
    EXPECT_TRUE(Near(mesh.vertices[4], {0.15f, 0.05f, 2}));
    EXPECT_TRUE(Near(mesh.vertices[5], {-0.15f, 0.05f, 2}));
    EXPECT_EQ(mesh.colors[5].a, 0.5f);
    // Worked out afresh from the triangles, so this checks which way they are wound and not merely
    // what was stored.
    mesh.RecalculateNormals();
    for (const Vector3 normal : mesh.normals) EXPECT_TRUE(Near(normal, Vector3::UP));
}

TEST_F(SkidMarks, ALongSkidIsJoinedFromRibbonsAndAPauseStartsAnother) {
    Skid(101);
    ASSERT_EQ(marks->skidMarks().size(), 2u);
    // The new ribbon starts on the very point where the full one ended; otherwise the mark would
    // show a gap of a metre.
    EXPECT_EQ(marks->skidMarks().back().points.front().pos, marks->skidMarks().front().points.back().pos);
    // Four frames without a point end the skid, so the next point must not be joined to it.
    engine.RunFrames(4);
    Skid(1);
    EXPECT_EQ(marks->skidMarks().size(), 3u);
}

TEST_F(SkidMarks, AMarkStaysForFiveSecondsThenFadesAway) {
    Skid(2);
    const auto renderer = marks->skidMarks().front().gameObject->GetComponent<MeshRenderer>();
    const float fresh = marks->material->baseColor.a;
    engine.RunSeconds(4.9f);
    EXPECT_EQ(renderer->material->baseColor.a, fresh);
    engine.RunSeconds(1.1f);
    // Six seconds after the skid, one second of fading at 0.2 a second is done. Even from an alpha
    // of 1 the mark is used up after five, which is why it must be gone at 10.1 s.
    EXPECT_NEAR(renderer->material->baseColor.a, fresh - 0.2f, 0.01f);
    engine.RunSeconds(4.1f);
    EXPECT_FALSE(renderer);
    EXPECT_TRUE(marks->skidMarks().empty());
}

TEST_F(KartEffects, TheLastSurfacesEffectLingersUntilItsParticlesDieAndWeatherReplacesThemAll) {
    EXPECT_EQ(DriveOn("Grass", 1.0f), Names{"Grass"});
    // A tenth of a second is too short for the last blades of grass to die, so both effects are
    // still listed.
    EXPECT_EQ(DriveOn("Sand", 0.1f), (Names{"Grass", "Sand"}));
    EXPECT_EQ(DriveOn("Sand", 1.0f), Names{"Sand"});

    const auto round = RaceManager::Instance().currentRoundInfo = std::make_shared<Round>();
    round->weatherEffect = "None";
    EXPECT_EQ(DriveOn("Sand", 1.0f), Names{"Sand"});
    round->weatherEffect = "Rain";
    EXPECT_EQ(DriveOn("Sand", 1.0f), Names{"Rain Weather Override"});
    // The finished effects must be gone from the wheel as objects too, not just from its list.
    EXPECT_EQ(wheel->transform().children().size(), 1u);
}

TEST_F(KartEffects, AMissingEffectIsWarnedOfOnce) {
    EXPECT_EQ(DriveOn("Confetti", 1.0f), Names{});
    // The effect is asked for on each of 60 frames, yet the log holds a single line.
    EXPECT_EQ(log.warnings, Names{"Particle system prefab not found: \"Particles/Confetti\""});
}

TEST_F(KartEffects, TheJetBurnsOnlyWhileItIsAskedForEvenOnAKartWithoutWheels) {
    const auto effects = GameObject::Create("Kart")->AddComponent<PlayerVehicleEffects>();
    for (int frame = 0; frame < 10; ++frame) {
        // The request is renewed on each frame; once the loop stops asking, the jet must go out by
        // itself.
        effects->centreJetEffect = "BoostJet";
        engine.RunFrames(1);
    }
    EXPECT_GT(effects->gameObject().GetComponentInChildren<ParticleSystem>()->particleCount(), 0);
    engine.RunSeconds(1.0f);
    EXPECT_FALSE(effects->gameObject().GetComponentInChildren<ParticleSystem>());
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(KartEffects, SparksAreClearedForANewRaceAndASlowDeviceGetsNoParticles) {
    Instantiate("Particles/ImpactSparks");
    EffectsManager& manager = *EffectsManager::Instance();
    manager.EmitImpactSparks(5, {}, {}, 0.15f, 1.0f);
    EXPECT_EQ(manager.impactSparks->particleCount(), 5);
    // Clears the five sparks above. The count of 0 further down thus covers two things: this
    // clearing, and the refusal to emit five more at medium quality.
    RaceManager::OnRaceSetupCompleted.Raise();

    QualityManager::SetQualityLevel(QualityManager::Quality::Medium);
    manager.EmitImpactSparks(5, {}, {}, 0.15f, 1.0f);
    const auto effects = GameObject::Create("Kart")->AddComponent<PlayerVehicleEffects>();
    engine.RunFrames(1);
    EXPECT_EQ(manager.impactSparks->particleCount(), 0);
    EXPECT_TRUE(effects->transform().children().empty());
}

TEST_F(Tyres, AKartPutBackOnTheRoadMidSlideStartsAfreshAndStandsThereClean) {
    const TestKart kart = Sliding(25.0f);
    // Makes sure that the kart really was skidding and marking, without which the checks below
    // would pass for nothing.
    ASSERT_GT(kart.body->lastSkidIntensityLeft, 0.0f);
    ASSERT_FALSE(marks->skidMarks().empty());
    kart.logic->ReDropVehicle(20.0f);
    engine.RunSeconds(1.0f);
    EXPECT_LT(LongestStep(), 1.0f) << "a mark drawn from where it slid to where it was put";
    EXPECT_EQ(kart.body->lastSkidIntensityLeft, 0.0f);
    EXPECT_EQ(kart.body->lastSkidIntensityRight, 0.0f);
    // Long enough for a mark to wait its five seconds and fade out, provided that nothing renews
    // it.
    engine.RunSeconds(10.0f);
    EXPECT_TRUE(marks->skidMarks().empty()) << "a kart at rest keeps its mark fresh";
}

TEST_F(Tyres, AKartThatBrakesOutOfASlideToAStandstillStopsMarkingTheRoad) {
    const TestKart kart = Enter({});
    const auto body = kart.body->GetComponent<RigidBody>();
    // Mostly sideways, so the tyres scrub while the brake brings it to rest.
    body->velocity = kart.transform().right() * 3.0f + kart.transform().forward() * 2.0f;
    kart.controls().BrakeButton = 1.0f;
    engine.RunSeconds(8.0f);
    ASSERT_EQ(kart.body->Speed(), 0.0f);
    EXPECT_EQ(kart.body->lastSkidIntensityLeft, 0.0f);
    EXPECT_EQ(kart.body->lastSkidIntensityRight, 0.0f);
    engine.RunSeconds(10.0f);
    EXPECT_TRUE(marks->skidMarks().empty());
}
