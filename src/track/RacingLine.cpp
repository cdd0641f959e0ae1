#include "track/RacingLine.h"

namespace Brumblo::RaceTrack {
namespace {

constexpr float NODE_SPACING = 15.0f;  ///< metres
constexpr float FIRST_T = 0.1f;        ///< a search that is warmed with 0 would start cold
constexpr float SAMPLE_STEP = 0.01f;
constexpr int SMOOTHING_PASSES = 100;
constexpr float PULL = 0.1f;        ///< of a node's way to the middle of its neighbours
constexpr float PUSH_BACK = 0.05f;  ///< on each neighbour, which keeps the loop from shrinking
constexpr float CAR_WIDTH = 2.5f;
constexpr float SEARCH_REACH = 0.5f;  ///< of t

/// Gives `line` evenly spaced nodes, and returns the centre line's t for each.
std::vector<float> Resample(const TrackSpline& centre, TrackSpline& line) {
    line.nodes.push_back({.pos = centre.InterpolatePos(0.0f)});
    std::vector<float> tMap{FIRST_T};
    // A loop too small to hold two nodes would otherwise be walked for ever.
    const float lastT = 2.0f * centre.MaxT();
    for (float t = FIRST_T; t < centre.MaxT();) {
        while (t < lastT && !(Distance(centre.InterpolatePos(t), line.nodes.back().pos) >= NODE_SPACING)) {
            t += SAMPLE_STEP;
        }
        line.nodes.push_back({.pos = centre.InterpolatePos(t)});
        tMap.push_back(t);
    }
    return tMap;
}

void Smooth(const TrackSpline& centre, const std::vector<float>& tMap, TrackSpline& line) {
    for (int index = 0; index <= line.Length(); ++index) {
        Vector3& pos = line.nodes[index].pos;
        Vector3& previous = line.nodes[line.GetPrevNodeIndex(index)].pos;
        Vector3& next = line.nodes[line.GetNextNodeIndex(index)].pos;
        const Vector3 delta = (previous + next) / 2.0f - pos;
        pos = ClampPosToTrack(centre, pos + delta * PULL, CAR_WIDTH, tMap[index]);
        previous -= delta * PUSH_BACK;
        next -= delta * PUSH_BACK;
    }
}

}  // namespace

TrackSpline CreateIdealRacingLine(const TrackSpline& centre) {
    TrackSpline line;
    if (centre.nodes.empty()) return line;

    const std::vector<float> tMap = Resample(centre, line);
    for (int pass = 0; pass < SMOOTHING_PASSES; ++pass) Smooth(centre, tMap, line);
    for (int index = 0; index <= line.Length(); ++index) line.CalculateAutoTangents(index);
    line.MeasureSplineLengthInMetres();
    return line;
}

Vector3 ClampPosToTrack(const TrackSpline& centre, Vector3 pos, float carWidth, float centreT) {
    float t = centreT, step = 0.0f;
    // One search sees only a narrow window; the second carries on the way that the first went.
    for (int search = 0; search < 2; ++search) {
        centre.GetNearestPointOnSpline(pos, t, step, centreT - SEARCH_REACH, centreT + SEARCH_REACH);
    }
    const TrackSpline::Transform frame = centre.Interpolate(t);
    const float reach = frame.leftKerb - carWidth;
    return Distance(pos, frame.pos) > reach ? frame.pos + (pos - frame.pos).Normalized() * reach : pos;
}

}  // namespace Brumblo::RaceTrack
