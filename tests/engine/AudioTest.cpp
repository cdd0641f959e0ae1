/*
 * Runs the engine with its sound looped back into recordings and checks the loudness, pitch and
 * timing of what would be heard. The fixture creates a listener, Hum places a looping 400 Hz
 * source around it, and Listen lets a change settle before it records. One test runs without a
 * device, and another compares samples read straight from the clips.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioController.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipReader.h"
#include "support/Recording.h"
#include "support/TestEngine.h"

namespace {

struct Sound : testing::Test {
    Sound() { GameObject::Create("Ears")->AddComponent<AudioListener>(); }

    /// 400 Hz, for ever.
    static Handle<AudioSource> Hum(Vector3 position) {
        const auto object = TestEngine::Build(R"({"components": {"AudioSource":
            {"clip": "Sounds/tone", "loop": true, "playOnEnable": true, "spatialBlend": 1, "minDistance": 2}}})");
        object->transform().SetPosition(position);
        return object->GetComponent<AudioSource>();
    }

    Recording Listen(float seconds) {
        engine.RunSeconds(0.1f);
        // Taken and dropped, so that the returned recording holds just the sound after it.
        const Recording settling;
        engine.RunSeconds(seconds);
        return {};
    }

    TestEngine engine{{.sound = Engine::Sound::Loopback}};
};

}  // namespace

TEST_F(Sound, ASourceIsHeardFromItsSideAndFadesWithDistance) {
    const auto hum = Hum({2, 0, 0});
    const Recording near = Listen(0.3f);
    EXPECT_GT(near.Loudness(Recording::RIGHT), 3 * near.Loudness(Recording::LEFT));
    hum->transform().SetPosition({8, 0, 0});
    // Full volume holds up to minDistance, 2, and falls as 2 / distance beyond it: 2 / 8 = 0.25.
    EXPECT_NEAR(Listen(0.3f).Loudness(Recording::RIGHT) / near.Loudness(Recording::RIGHT), 0.25f, 0.02f);
}

TEST_F(Sound, PitchFollowsItsSettingAndTheApproach) {
    const auto hum = Hum({0, 0, 90});
    hum->pitch = 1.5f;
    EXPECT_EQ(Listen(0.5f).Pitch(550, 700), 600);

    const auto approach = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            // At 60 frames a second this is 34.3 m/s, a tenth of the speed of sound, which raises
            // 600 Hz to 600 / 0.9, about 667.
            hum->transform().SetPosition(hum->transform().position() - Vector3::FORWARD * (34.3f / 60));
            engine.RunFrames(1);
        }
        return Recording();
    };
    // Lets the shift settle; this recording is dropped. Both runs together cover about 40 of the
    // 90 units, so the source does not pass the listener.
    approach(40);
    EXPECT_NEAR(approach(30).Pitch(550, 700), 600 / 0.9, 2);
}

TEST(SilentSound, ASoundStillEndsWhenItsPitchAndLoopSay) {
    TestEngine engine;  // with no device
    const auto tone = TestEngine::Build(R"({"components": {"AudioSource":
        {"clip": "Sounds/tone", "loop": true, "playOnEnable": true}}})")
                          ->GetComponent<AudioSource>();
    engine.RunSeconds(0.1f);
    tone->loop = false;
    tone->pitch = 2.0f;
    // The rest of its second, played twice as fast, ends at 0.55 s.
    engine.RunSeconds(0.4f);
    EXPECT_TRUE(tone->isPlaying());
    engine.RunSeconds(0.1f);
    EXPECT_FALSE(tone->isPlaying());
}

TEST_F(Sound, AHiddenSourceStaysSilentWhenToldToPlay) {
    const auto hum = Hum({2, 0, 0});
    hum->gameObject().SetActive(false);
    hum->Play();
    EXPECT_LT(Listen(0.3f).Loudness(), 0.001f);
}

TEST_F(Sound, AnImportantSoundIsHeardOverACrowd) {
    // Sixty hums at 0.002 add up to 0.12 at most, so the solo at 800 Hz stands out if it is played
    // at all.
    for (int i = 0; i < 60; ++i) Hum({0, 0, 1})->volume = 0.002f;
    const auto solo = Hum({0, 0, 1});
    solo->priority = 10;
    solo->pitch = 2.0f;
    EXPECT_EQ(Listen(0.3f).Pitch(390, 810), 800);
}

TEST_F(Sound, MusicLoopsPausesAndFadesOut) {
    AudioController::PlayMusic("tone");
    // The tone lasts a second, so sound after two shows that it loops.
    engine.RunSeconds(2.0f);
    const float full = Listen(0.2f).Loudness();
    EXPECT_GT(full, 0.1f);

    AudioListener::paused = true;
    EXPECT_LT(Listen(0.2f).Loudness(), 0.001f);
    AudioListener::paused = false;
    AudioController::EnableMusic(false);
    EXPECT_LT(Listen(0.2f).Loudness(), 0.001f);
    AudioController::EnableMusic(true);

    AudioController::StopMusic(1.0f);
    engine.RunSeconds(0.3f);
    // Listen settles for 0.1 s, so it records from 0.4 to 0.6 s into the one-second fade, where
    // the level averages half.
    EXPECT_NEAR(Listen(0.2f).Loudness() / full, 0.5f, 0.06f);
    engine.RunSeconds(0.5f);
    EXPECT_LT(Listen(0.2f).Loudness(), 0.001f);
}

TEST_F(Sound, ALongClipIsStreamedWithoutAGapAndStartsOver) {
    const auto clip = Assets::Load<AudioClip>("Sounds/shop ambient 01");
    // Starts two seconds before the end, so the eight seconds below run past it.
    const auto voice = Audio::Current().Start({.clip = clip, .loop = true, .time = clip->length - 2.0f});
    for (int tenth = 0; tenth < 80; ++tenth) {
        engine.RunSeconds(0.1f);
        ASSERT_GT(Recording().Loudness(), 0.001f) << tenth;
    }
    voice->ended = true;
    EXPECT_LT(Listen(0.2f).Loudness(), 0.001f);
}

TEST_F(Sound, NoLoopClicksAtItsSeam) {
    std::vector<std::string> loops = Assets::List<AudioClip>("EngineSound");
    loops.insert(loops.end(), {"Sounds/craziness loop 4", "Sounds/craziness loop 8", "Sounds/shop ambient 01"});
    for (const std::string& path : loops) {
        const auto clip = Assets::Load<AudioClip>(path);
        const ClipReader::Samples samples = ClipReader(*clip).ReadAll();
        // Samples are interleaved, so this compares the first channel of the first and last
        // frames.
        const int seam = std::abs(samples.front() - samples[samples.size() - clip->channels]);
        int ordinaryStepsAsLarge = 0;
        for (std::size_t i = clip->channels; i < samples.size(); i += clip->channels) {
            ordinaryStepsAsLarge += std::abs(samples[i] - samples[i - clip->channels]) >= seam;
        }
        // The seam passes if enough steps inside the clip are at least as large. The size counts
        // every channel, so in stereo a hundredth of it is one in fifty of the steps compared.
        EXPECT_GT(ordinaryStepsAsLarge, samples.size() / 100) << path;
    }
}
