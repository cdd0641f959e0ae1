/*
 * Gathers the mixed sound in memory and writes it out on destruction, as a WAV with a CSV beside
 * it. Listen appends the new samples first and then calls Note, which works out its timestamp from
 * the number of samples so far; that order ties each CSV line to its place in the sound. Memory
 * use grows with the length of the recording, and neither file exists until the destructor runs.
 */
#include "playtest/SoundRecorder.h"

#include <fmt/core.h>

#include <bit>
#include <cstdint>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "karts/dynamics/VehicleBase.h"
#include "karts/dynamics/VehicleDynamicsPlayer.h"
#include "karts/dynamics/VehicleEngine.h"
#include "karts/sound/EngineSoundSystem.h"
#include "race/RaceManager.h"
#include "race/Racer.h"

namespace {

constexpr int CHANNELS = 2;
constexpr int FRAMES_BETWEEN_SEARCHES = 30;

// Writes the value's bytes as they lie in memory, so the type T alone decides how wide a header
// field becomes.
template <class T>
void Put(std::ofstream& out, T value) {
    static_assert(std::endian::native == std::endian::little, "a WAV file is little-endian");
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

void WriteWav(const std::string& file, const std::vector<float>& samples) {
    constexpr std::uint16_t IEEE_FLOAT = 3;
    constexpr std::uint32_t BYTES_A_SAMPLE = sizeof(float);
    constexpr std::uint32_t FORMAT_BYTES = 16;  // the fields of the "fmt " chunk, from its format to its bits a sample
    // What follows the RIFF chunk's size: "WAVE", the "fmt " chunk and the data chunk's name and size.
    constexpr std::uint32_t HEADER_BYTES = 4 + 8 + FORMAT_BYTES + 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * BYTES_A_SAMPLE);
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The header part is 4 + 8 + 16 + 8 = 36 bytes, so 1000 samples, which take 4000 bytes, give
    // 4036 here.
    Put<std::uint32_t>(out, HEADER_BYTES + dataBytes);
    out.write("WAVEfmt ", 8);
    Put(out, FORMAT_BYTES);
    Put(out, IEEE_FLOAT);
    Put<std::uint16_t>(out, CHANNELS);
    Put<std::uint32_t>(out, Audio::SAMPLE_RATE);
    // Bytes a second, followed by the bytes of one left and right pair (8) and the bits of one
    // sample (32).
    Put<std::uint32_t>(out, Audio::SAMPLE_RATE * CHANNELS * BYTES_A_SAMPLE);
    Put<std::uint16_t>(out, CHANNELS * BYTES_A_SAMPLE);
    Put<std::uint16_t>(out, 8 * BYTES_A_SAMPLE);
    out.write("data", 4);
    Put(out, dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
    if (!out.flush()) Log::Error("Cannot write the sound to {}", file);
}

}  // namespace

SoundRecorder::SoundRecorder(std::string file)
    : file(std::move(file)), frames("seconds,state,speed,rpm,heardRpm,throttle,skid,coins\n") {}

SoundRecorder::~SoundRecorder() {
    WriteWav(file, samples);
    // Failures are only logged, because an exception must not leave a destructor.
    if (!(std::ofstream(file + ".csv") << frames << std::flush)) Log::Error("Cannot write {}.csv", file);
}

void SoundRecorder::Listen() {
    const std::vector<float> mixed = Audio::Current().TakeRecording();
    samples.insert(samples.end(), mixed.begin(), mixed.end());
    Note();
}

// The counter starts at zero, so the first call searches at once; after a miss the next search
// comes 30 calls later.
void SoundRecorder::Note() {
    // Asking for the race manager would make one, in the menus too.
    if (!race && --framesUnsearched <= 0) {
        race = FindObjectOfType<RaceManager>();
        framesUnsearched = FRAMES_BETWEEN_SEARCHES;
    }
    if (!race || !race->LocalPlayer) return;
    const Racer& player = *race->LocalPlayer;
    const Handle<VehicleBase> kart = player.Vehicle();
    const auto dynamics = kart ? kart->GetComponent<VehicleDynamicsPlayer>() : Handle<VehicleDynamicsPlayer>();
    // Any link from the kart to its engine sound may be absent. Null is passed along, and the
    // single test below then leaves the frame without a line.
    const VehicleEngine* engine = dynamics ? dynamics->Engine().get() : nullptr;
    const EngineSoundSystem* voice = engine ? engine->engineSound.get() : nullptr;
    if (!kart || !voice) return;
    // Both channels are counted in samples, hence the division by CHANNELS. The result is the
    // moment at which this frame's sound ends.
    const double seconds = static_cast<double>(samples.size()) / CHANNELS / Audio::SAMPLE_RATE;
    frames +=
        fmt::format("{:.4f},{},{:.3f},{:.0f},{:.0f},{:.3f},{:.3f},{}\n", seconds, race->currentState(), kart->Speed(),
                    kart->RPM(), voice->RPM(), voice->OnOffBlend(), voice->Skid(), player.NumCoinsCollected);
}
