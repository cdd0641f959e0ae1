/*
 * Drives rigid bodies through whole physics steps and checks their speed, turning and collision
 * events. The fixture sets the frame rate to one frame per step, so a count of frames is also a
 * count of steps. Crates are built from JSON two metres up, with the body and the collider
 * described by the caller.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "support/Near.h"
#include "support/TestEngine.h"

namespace {

struct RigidBodies : testing::Test {
    RigidBodies() { engine.framesPerSecond = 1.0 / Time::FIXED_DELTA_TIME; }

    static Handle<RigidBody> Crate(const std::string& body, const std::string& collider = "{}") {
        return TestEngine::Build(R"({"position": [0, 2, 0], "components": {"BoxCollider": )" + collider +
                                 R"(, "RigidBody": )" + body + "}}")
            ->GetComponent<RigidBody>();
    }

    TestEngine engine;
};

}  // namespace

TEST_F(RigidBodies, ForcesAddUpUntilTheStepAndThenClear) {
    struct Case {
        ForceMode mode;
        float speed;
    };
    // Two pushes of 100 on 10 kg: as a force 200 / 10 × 0.02 s = 0.4 m/s, as an impulse 200 / 10 =
    // 20, as a change of velocity 200 whatever the mass. Three steps run, so a force that was not
    // cleared after the first would give 1.2.
    for (const auto [mode, speed] :
         {Case{ForceMode::Force, 0.4f}, {ForceMode::Impulse, 20}, {ForceMode::VelocityChange, 200}}) {
        const auto crate = Crate(R"({"mass": 10, "useGravity": false})");
        crate->AddForce({100, 0, 0}, mode);
        crate->AddForce({100, 0, 0}, mode);
        engine.RunFrames(3);
        EXPECT_TRUE(Near(crate->velocity, {speed, 0, 0}));
        // The next crate starts in the same spot, so this one has to be gone at once.
        crate->gameObject().DestroyImmediate();
    }
}

TEST_F(RigidBodies, APushOnTheNoseTurnsABodyThatWay) {
    const auto crate = Crate(R"({"useGravity": false})");
    crate->AddForceAtPosition(Vector3::RIGHT, crate->transform().position() + Vector3::FORWARD * 0.5f,
                              ForceMode::Impulse);
    engine.RunFrames(5);
    EXPECT_GT(crate->transform().forward().x, 0.2f);
}

TEST_F(RigidBodies, AHardKnockSpinsNoFasterThanTheLimitAndAVelocityThatIsNoNumberIsIgnored) {
    const auto crate = Crate(R"({"useGravity": false})");
    crate->AddForceAtPosition(Vector3::RIGHT * 1000.0f, crate->transform().position() + Vector3::FORWARD * 0.5f,
                              ForceMode::Impulse);
    engine.RunFrames(1);
    EXPECT_LE(crate->angularVelocity.Magnitude(), crate->maxAngularVelocity + 0.01f);

    // The field is written directly, so the step itself has to keep the NaN out of the position.
    crate->velocity = {std::nanf(""), 0, 0};
    engine.RunFrames(2);
    EXPECT_TRUE(crate->transform().position().IsFinite());
}

TEST_F(RigidBodies, ABodyLandsOnWhatItDoesNotIgnoreAndSaysSo) {
    const auto floor = TestEngine::Build(R"({"name": "Floor", "layer": "Ground", "position": [0, -0.5, 0],
                                             "scale": [20, 1, 20], "components": {"BoxCollider": {}}})");
    const auto crate = Crate("{}");
    // Both crates start in the same spot, so the ghost has to pass through more than the ground.
    const auto ghost = Crate("{}", R"({"ignoredLayers": ["Ground", "Default"]})");
    std::vector<Collision> landings;
    crate->onCollisionEnter.Subscribe([&](const Collision& collision) { landings.push_back(collision); });
    int stays = 0, exits = 0;
    crate->onCollisionStay.Subscribe([&](const Collision&) { ++stays; });
    crate->onCollisionExit.Subscribe([&](const Collision&) { ++exits; });
    engine.RunSeconds(3.0f);

    // The floor's top lies at −0.5 + 0.5 = 0, and the unit crate rests with its centre half a
    // metre above it.
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
    EXPECT_LT(ghost->transform().position().y, -20.0f);
    ASSERT_FALSE(landings.empty());
    EXPECT_EQ(landings[0].other, floor);
    // The crate falls from 2 to 0.5, so it lands at √(2 × 9.81 × 1.5) ≈ 5.4 m/s. The sign is
    // positive although it moves down.
    EXPECT_NEAR(landings[0].relativeVelocity.y, std::sqrt(2 * 9.81f * 1.5f), 0.3f);

    crate->AddForce(Vector3::UP * 10.0f, ForceMode::VelocityChange);
    engine.RunSeconds(0.5f);
    EXPECT_GT(stays, 50);
    // Thrown up at 10 m/s it is still in the air after half a second, so each contact begun,
    // bounces included, must have ended.
    EXPECT_EQ(exits, std::ssize(landings));
}
