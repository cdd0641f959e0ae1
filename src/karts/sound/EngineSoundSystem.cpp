/*
 * Mixes the engine's sound from recordings that all loop at once, by changing their volumes and
 * pitches. Start makes the sources and tells each rung the speeds of its neighbours. From then on
 * the setters store engine speed, throttle and skid, and Update turns them into volumes. Start
 * links the rungs by their order in the list, which is why Declare insists on a rising one.
 */
#include "karts/sound/EngineSoundSystem.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "race/RaceManager.h"

namespace {

// The top rung fades out towards this speed, so far off that it hardly fades at all: recorded at
// 6000 and run at 8000, it keeps 192000 / 194000, or about 0.99, of its volume.
constexpr float RPM_BEYOND_ANY_ENGINE = 200000.0f;

}  // namespace

void EngineSoundSystem::EngineSoundSample::Declare(Fields& fields) {
    fields.Add("recordedRPM", recordedRPM);
    fields.Add("soundOn", soundOn);
    fields.Add("soundOff", soundOff);
    fields.Add("isIdle", isIdle);
    fields.Add("allowStretch", allowStretch);
    // The pitch is divided by recordedRPM, and the lowest rung fades in from 0 up to it, so 0
    // would break both.
    if (recordedRPM <= 0.0f) fields.Fail("needs a recordedRPM above 0");
}

void EngineSoundSystem::EngineSoundSample::CreateAudioSources(Transform& parent, std::string_view folder,
                                                              float maxDistance, int priority, float doppler) {
    if (!soundOn.empty()) audioSources[0] = CreateAudioSource(soundOn, parent, folder, maxDistance, priority, doppler);
    if (!soundOff.empty())
        audioSources[1] = CreateAudioSource(soundOff, parent, folder, maxDistance, priority, doppler);
}

void EngineSoundSystem::EngineSoundSample::CalculateNextPrevRPM(const EngineSoundSample* prev,
                                                                const EngineSoundSample* next) {
    rpmPrev = prev ? prev->recordedRPM : 0.0f;
    rpmNext = next ? next->recordedRPM : RPM_BEYOND_ANY_ENGINE;
}

void EngineSoundSystem::EngineSoundSample::UpdateSoundPropertiesForRPM(float rpm, float blend,
                                                                       float engineVolume) const {
    // The weight is 1 at the rung's own speed and falls to 0 at its neighbour's. With rungs at
    // 1000 and 3000 and the engine at 2500, the upper gets 0.75 and the lower 0.25, so neighbours
    // add up to engineVolume.
    const float weight = Math::InverseLerp(rpm < recordedRPM ? rpmPrev : rpmNext, recordedRPM, rpm) * engineVolume;
    const auto tune = [&](AudioSource* source, float share) {
        if (!source) return;
        source->volume = weight * share;
        // A recording made at 1000 plays 1.5 times as fast at 1500.
        source->pitch = allowStretch ? rpm / recordedRPM : 1.0f;
    };
    const auto& [on, off] = audioSources;
    tune(on.get(), blend);
    // Without an on-throttle recording, the other one carries the rung alone and ignores the
    // throttle.
    tune(off.get(), on ? 1.0f - blend : 1.0f);
}

void EngineSoundSystem::Declare(Fields& fields) {
    fields.Add("soundFolder", soundFolder);
    fields.Add("soundNameEngineDamaged", soundNameEngineDamaged);
    fields.Add("soundNameRevLimiterPop", soundNameRevLimiterPop);
    fields.Add("soundNameSkid", soundNameSkid);
    fields.Add("engineVolume", engineVolume);
    fields.Add("maxRPM", maxRPM);
    fields.Add("idleSpeed", idleSpeed);
    fields.Add("soundRange3D", soundRange3D);
    fields.Add("revLimiterRefire", revLimiterRefire);
    fields.Add("doppler", doppler);
    fields.Add("priority", priority);
    fields.Add("engineSoundSamples", engineSoundSamples);
    if (!std::ranges::is_sorted(engineSoundSamples, {}, &EngineSoundSample::recordedRPM))
        fields.Fail("must list its engineSoundSamples by rising recordedRPM");
}

void EngineSoundSystem::SetRPM(float rpm) {
    // The smoothing goes by calls, not by time: from 2000, two calls with 4000 give 3000 and then
    // 3500. The sign is dropped, so running backwards sounds the same as forwards.
    fSimulatedRPM = (fSimulatedRPM + Math::Clamp(std::abs(rpm), idleSpeed, maxRPM)) / 2;
}

void EngineSoundSystem::SetOnOffBlend(float throttle) {
    m_fOffOnBlend = (m_fOffOnBlend + Math::Clamp(throttle, -1.0f, 1.0f)) / 2;
}

std::vector<Handle<AudioSource>> EngineSoundSystem::AllAudioSources() const {
    // The search goes by hierarchy, so it takes in the skid and pop sources along with the
    // engine's loops.
    return gameObject().GetComponentsInChildren<AudioSource>();
}

void EngineSoundSystem::Play() {
    for (const auto& source : AllAudioSources()) source->Play();
}

void EngineSoundSystem::Pause() {
    for (const auto& source : AllAudioSources()) source->Pause();
}

void EngineSoundSystem::Stop() {
    for (const auto& source : AllAudioSources()) source->Stop();
}

void EngineSoundSystem::PlayRevLimiterPop() {
    // Calls that come before the timeout has run out are dropped, not queued.
    if (!audioSourceRevLimiterPop || revLimiterTimeout > 0.0f) return;
    audioSourceRevLimiterPop->Play();
    revLimiterTimeout = revLimiterRefire;
}

void EngineSoundSystem::SwitchToLowQualitySim() {
    // The test for an empty list matters, as end() - 1 would be undefined there. The one rung left
    // has no neighbours, so it spans the whole range of speeds.
    if (!engineSoundSamples.empty()) engineSoundSamples.erase(engineSoundSamples.begin(), engineSoundSamples.end() - 1);
    soundNameEngineDamaged.clear();
    soundNameRevLimiterPop.clear();
    soundNameSkid.clear();
}

Handle<AudioSource> EngineSoundSystem::CreateAudioSource(const std::string& soundName, Transform& parent,
                                                         std::string_view folder, float maxDistance, int priority,
                                                         float doppler) {
    const Handle<AudioSource> source = GameObject::Create(soundName, &parent)->AddComponent<AudioSource>();
    source->clip = Assets::Load<AudioClip>(std::string(folder) + "/" + soundName);
    // These settings suit a loop that runs all the time and is faded in and out by volume; Start
    // undoes some of them for the pop.
    source->loop = true;
    source->playOnEnable = true;
    source->volume = 0.0f;
    source->dopplerLevel = doppler;
    source->maxDistance = maxDistance;
    source->rolloff = AudioSource::Rolloff::Custom;
    source->priority = priority;
    source->spatialBlend = 1.0f;
    source->Play();
    return source;
}

void EngineSoundSystem::Start() {
    auto& samples = engineSoundSamples;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i].CreateAudioSources(transform(), soundFolder, soundRange3D, priority, doppler);
        samples[i].CalculateNextPrevRPM(i > 0 ? &samples[i - 1] : nullptr,
                                        i + 1 < samples.size() ? &samples[i + 1] : nullptr);
    }
    CreateExtraSource(soundNameEngineDamaged);
    audioSourceSkid = CreateExtraSource(soundNameSkid);
    audioSourceRevLimiterPop = CreateExtraSource(soundNameRevLimiterPop);
    // The pop is a single shot, so the looping that CreateAudioSource began is stopped and
    // switched off. Its volume is set just here, and later changes to engineVolume do not reach
    // it.
    if (AudioSource* pop = audioSourceRevLimiterPop.get()) {
        pop->Stop();
        pop->loop = false;
        pop->playOnEnable = false;
        pop->volume = engineVolume;
    }
}

void EngineSoundSystem::Update() {
    // Maps -1..1 to 0..1, so coasting at 0 gives 0.5. The clamp is for m_fOffOnBlend, which is
    // public and can be written without the setter's limits.
    const float blend = Math::Clamp01(0.5f + 0.5f * m_fOffOnBlend);
    for (const EngineSoundSample& sample : engineSoundSamples)
        sample.UpdateSoundPropertiesForRPM(fSimulatedRPM, blend, engineVolume);
    if (audioSourceSkid) audioSourceSkid->volume = normalisedSkid * engineVolume;
    if (revLimiterTimeout > 0.0f) revLimiterTimeout -= RaceManager::DeltaTime();
}

Handle<AudioSource> EngineSoundSystem::CreateExtraSource(const std::string& soundName) {
    if (soundName.empty()) return {};
    // The doppler setting is not passed on, so these sources get the default of 0.
    return CreateAudioSource(soundName, transform(), soundFolder, soundRange3D, priority - 1);
}
