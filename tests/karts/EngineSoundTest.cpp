/*
 * Checks how a kart's revs and throttle turn into the volume and pitch of its recordings. The
 * fixture builds the real sound prefab, feeds it revs until they settle, and runs a frame so that
 * the sources take up the new mix. The tests then read the sources by clip name, on the full
 * system and on its low-quality variant.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/loading/Template.h"
#include "karts/sound/EngineSoundSystem.h"
#include "support/TestEngine.h"

namespace {

struct EngineSound : testing::Test {
    void Hold(float rpm, float throttle) {
        // Each report of the revs goes half the way to them, so thirty settle them.
        for (int i = 0; i < 30; ++i) sound->SetRPM(rpm);
        // Set directly and after the revs, so that the one frame below mixes from both settled
        // values.
        sound->m_fOffOnBlend = throttle;
        engine.RunFrames(1);
    }

    AudioSource& Source(std::string_view clip) const {
        return *sound->transform().Find(clip)->gameObject().GetComponent<AudioSource>();
    }

    TestEngine engine;
    Handle<EngineSoundSystem> sound = Instantiate("Vehicles/EngineSound")->GetComponent<EngineSoundSystem>();
};

}  // namespace

TEST_F(EngineSound, NeighbouringRecordingsShareTheVolumeByRevsAndThrottle) {
    sound->engineVolume = 1.0f;
    struct Case {
        float rpm, throttle;
        const char* clip;
        float volume, pitch;
    };
    // 5500 lies halfway from 4000 to 7000, so on_4000 plays at 0.5, with a pitch of 5500 / 4000 =
    // 1.375. Throttle runs from -1 to 1, so 0 splits the volume evenly between on and off.
    // Negative revs count by their size, and at 0 the idle recording keeps its own pitch.
    for (const auto [rpm, throttle, clip, volume, pitch] : {Case{5500, 1, "on_4000", 0.5f, 1.375f},
                                                            {5500, 1, "off_7000", 0, 5500 / 7000.0f},
                                                            {5500, 1, "on_10000", 0, 0.55f},
                                                            {7000, 0, "off_7000", 0.5f, 1},
                                                            {-7000, -1, "off_7000", 1, 1},
                                                            {0, 1, "idle_2000", 1, 1}}) {
        Hold(rpm, throttle);
        EXPECT_NEAR(Source(clip).volume, volume, 0.001f) << clip << " at " << rpm;
        EXPECT_NEAR(Source(clip).pitch, pitch, 0.001f) << clip << " at " << rpm;
        // A recording at volume 0 must still be running.
        EXPECT_TRUE(Source(clip).isPlaying()) << clip;
    }
}

TEST_F(EngineSound, TheLimiterPopsAtMostTenTimesASecond) {
    engine.RunFrames(1);
    // Four frames are about 0.067 s, so the second request comes too early and the third, at 0.133
    // s, is let through.
    for (const bool pops : {true, false, true}) {
        EXPECT_FALSE(Source("RevLimiterPop").isPlaying());
        sound->PlayRevLimiterPop();
        EXPECT_EQ(Source("RevLimiterPop").isPlaying(), pops);
        // Stopped by hand, so that the next round sees only a pop of its own.
        Source("RevLimiterPop").Stop();
        engine.RunFrames(4);
    }
}

TEST_F(EngineSound, TheCheapVariantKeepsOneRecordingAndManagesWithNone) {
    const LogCapture log;
    // A bare object, with none of the prefab's sources beneath it; each call below must get by
    // without them and without a warning.
    const auto mute = GameObject::Create("Mute")->AddComponent<EngineSoundSystem>();
    for (const auto& system : {sound, mute}) {
        system->SwitchToLowQualitySim();
        system->SetSkid(1.0f);
        system->PlayRevLimiterPop();
    }
    Hold(5000, 1);
    EXPECT_EQ(sound->AllAudioSources().size(), 2u);
    EXPECT_NEAR(Source("on_10000").volume, 0.25f, 0.001f);
    EXPECT_TRUE(log.warnings.empty());
}
