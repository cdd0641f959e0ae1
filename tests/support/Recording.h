#pragma once

#include <vector>

/// What the loopback device has mixed since the last recording was taken.
class Recording {
public:
    enum Side { LEFT, RIGHT };

    Recording();

    /// Root mean square.
    [[nodiscard]] float Loudness(Side side = LEFT) const;
    [[nodiscard]] float Peak() const;
    /// The strongest frequency in that range, to the nearest hertz.
    [[nodiscard]] int Pitch(int lowestHertz, int highestHertz) const;

private:
    std::vector<float> samples;
};
