#pragma once

#include <vector>

/// What the loopback device has mixed since the last recording was taken. Taking one empties the device, so one that is
/// made and dropped at once throws away whatever came before it.
class Recording {
public:
    enum Side { LEFT, RIGHT };

    Recording();

    /// Root mean square of that side.
    [[nodiscard]] float Loudness(Side side = LEFT) const;
    /// The largest sample of either side, by magnitude.
    [[nodiscard]] float Peak() const;
    /// The strongest frequency in that range of both sides mixed, to the nearest hertz.
    [[nodiscard]] int Pitch(int lowestHertz, int highestHertz) const;

private:
    std::vector<float> samples;
};
