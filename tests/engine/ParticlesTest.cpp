/*
 * Runs particle systems for known spans of game time and compares how many particles live, and
 * where, with plain arithmetic. The engine must exist before a system is built, and it alone moves
 * time forward.
 */
#include <gtest/gtest.h>

#include "engine/math/GlobalRandom.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "support/Near.h"
#include "support/TestEngine.h"

TEST(Particles, ComeAtTheirRateAtAnyFrameRateWithoutTouchingTheGamesGenerator) {
    TestEngine engine;
    GlobalRandom::Seed(5);
    for (const double framesPerSecond : {20, 144}) {
        engine.framesPerSecond = framesPerSecond;
        const auto system = TestEngine::Build(R"({"components": {"ParticleSystem":
            {"emissionRate": 50, "startLifetime": 1, "spread": 30, "scatter": 1}}})")
                                ->GetComponent<ParticleSystem>();
        engine.RunSeconds(3.0f);
        // Fifty a second, living one second each, level off at 50. Half a second after the stop 25
        // are left, and after 1.1 seconds none.
        EXPECT_NEAR(system->particleCount(), 50, 1);
        system->Stop();
        engine.RunSeconds(0.5f);
        EXPECT_NEAR(system->particleCount(), 25, 1);
        engine.RunSeconds(0.6f);
        EXPECT_EQ(system->particleCount(), 0);
    }
    EXPECT_EQ(GlobalRandom::Value(), RandomStream(5).Value());
}

TEST(Particles, ABurstIsCappedFallsAndHangsInTheAirWhileTheGameIsPaused) {
    TestEngine engine;
    const auto system = TestEngine::Build(R"({"components": {"ParticleSystem":
        {"playOnAwake": false, "maxParticles": 8, "acceleration": [0, -10, 0]}}})")
                            ->GetComponent<ParticleSystem>();
    system->Emit(20, {.position = Vector3{1, 2, 3}, .velocity = Vector3{4, 0, 0}, .startLifetime = 2.0f});
    engine.RunSeconds(1.0f);
    Time::SetTimeScale(0.0f);
    engine.RunSeconds(5.0f);
    EXPECT_EQ(system->particleCount(), 8);
    // One second of flight gives x = 1 + 4 and y = 2 − 10 / 2. The five paused seconds would
    // otherwise outlast the lifetime of 2.
    EXPECT_TRUE(Near(system->bounds().center(), {5, -3, 3}, 0.01f));
}
