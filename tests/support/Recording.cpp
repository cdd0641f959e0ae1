/*
 * Measures the sound taken from the audio device: its loudness, peak and pitch. The samples
 * alternate between left and right.
 */
#include "support/Recording.h"

#include <algorithm>
#include <complex>
#include <numbers>

#include "engine/audio/Audio.h"

Recording::Recording() : samples(Audio::Current().TakeRecording()) {}

float Recording::Loudness(Side side) const {
    double energy = 0.0;
    for (std::size_t i = side; i < samples.size(); i += 2) energy += samples[i] * samples[i];
    // size() counts both sides, hence the 2: samples 0.5, 0, 0.5, 0 give 2 * 0.5 / 4 = 0.25 and a
    // loudness of 0.5.
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(2.0 * energy / static_cast<double>(samples.size())));
}

float Recording::Peak() const {
    float peak = 0.0f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

int Recording::Pitch(int lowestHertz, int highestHertz) const {
    std::pair<double, int> strongest;
    for (int hertz = lowestHertz; hertz <= highestHertz; ++hertz) {
        const auto turn = std::polar(1.0, 2.0 * std::numbers::pi * hertz / Audio::SAMPLE_RATE);
        std::complex<double> sum;
        // Turning the sum at every step adds up one Fourier term without computing a power for
        // each sample.
        for (std::size_t i = 0; i < samples.size(); i += 2) sum = sum * turn + double{samples[i] + samples[i + 1]};
        // Pairs compare by strength, then by hertz, so silence yields highestHertz.
        strongest = std::max(strongest, {std::abs(sum), hertz});
    }
    return strongest.second;
}
