/*
 * Tests the track's spline and what is built upon it: the nearest-point search, the racing line,
 * reversal, neighbouring vehicles and the starting grid. Time on the spline counts nodes, so the
 * oval's ten nodes span 0 to 9.999, and the short gap from there to node 0 is where many of these
 * cases lie. The warm search takes its time and step by reference and updates them, which lets one
 * call start where the last one ended.
 */
#include <cmath>

#include "OnOval.h"
#include "engine/base/EnumNames.h"
#include "track/RacingLine.h"
#include "track/StartingGrid.h"

namespace {

using Spline = OnOval;
using Track = OnOval;

TrackSpline Ring(int nodeCount, float radius) {
    TrackSpline ring;
    for (int i = 0; i < nodeCount; ++i) {
        const float yaw = 360.0f * static_cast<float>(i) / static_cast<float>(nodeCount);
        ring.nodes.push_back({.pos = Quaternion::Euler(0, yaw, 0) * Vector3::FORWARD * radius});
    }
    // Tangents depend on the neighbouring nodes, so they wait until the whole ring is in place.
    for (int i = 0; i < nodeCount; ++i) ring.CalculateAutoTangents(i);
    return ring;
}

}  // namespace

TEST_F(Spline, WrapsOnceButEvaluatesAnyTime) {
    const float maxT = 9.999f;
    // WrapT takes off or adds a single lap: 25 becomes 15.001, which is still past the end.
    // Interpolate has to cope with such times itself, and with NaN and infinity too.
    for (const auto& [t, wrapped] :
         {std::pair{-0.1f, maxT - 0.1f}, {maxT, maxT}, {maxT + 0.2f, 0.2f}, {25.0f, 25.0f - maxT}}) {
        EXPECT_NEAR(centre.WrapT(t), wrapped, 1e-5f) << t;
    }
    for (const float t : {25.0f, -25.0f, 1e30f, NAN, INFINITY}) EXPECT_TRUE(centre.Interpolate(t).pos.IsFinite()) << t;
    EXPECT_EQ(TrackSpline().Interpolate(1.0f).at, Vector3::ZERO);
}

TEST_F(Spline, FramesFollowTheRoadAndKeepTheTimeAsked) {
    centre.nodes[1].leftKerb = 9.0f;
    centre.nodes[0].normal = centre.nodes[1].normal = Vector3{1, 1, 0}.Normalized();

    // Half a segment past the end is the middle of the first segment, between nodes 0 and 1. The
    // left kerb there is halfway from 7 to 9, so 8, and the wall stands 3 m further out at -11.
    // The frame keeps the time 10.499 that was asked for, unwrapped.
    const TrackSpline::Transform frame = centre.Interpolate(centre.MaxT() + 0.5f);
    EXPECT_TRUE(Near(frame.pos, {0, 0, 50}));
    EXPECT_TRUE(Near(frame.right, Vector3{1, -1, 0}.Normalized()));
    EXPECT_NEAR(frame.LeftWall(), -11.0f, 1e-4f);
    EXPECT_EQ(frame.t, centre.MaxT() + 0.5f);
    EXPECT_TRUE(Near(frame.GetSplineSpacePosition(frame.pos - frame.right * 3 + frame.up * 2), {-3, 2, frame.t}));
    EXPECT_TRUE(Near(centre.Interpolate(centre.MaxT()).at, Vector3::FORWARD))
        << "stepping backwards at a segment's end";
}

TEST_F(Spline, AWarmSearchFollowsAKartRoundTheLapAndOverTheLine) {
    float t = 0.05f, step = 0.0f;
    for (float truth = 0.06f; truth < 10.03f; truth += 0.01f) {
        const TrackSpline::Transform frame = centre.Interpolate(truth);
        // Both t and step carry over from one pass to the next, so a single lost step would spoil
        // the rest of the lap. Over the line t runs on past MaxT instead of jumping to 0.
        centre.GetNearestPointOnSpline(frame.pos + frame.right * 4.0f, t, step, 0.0f, INFINITY);
        ASSERT_NEAR(t, truth, 0.005f);
    }
    EXPECT_GT(t, centre.MaxT());
}

TEST_F(Spline, SearchesWithoutAUsableStart) {
    EXPECT_NEAR(centre.GetNearestPointOnSpline({104, 0, 30}).t, 4.7f, 0.001f);
    // This point is 2 m along from the one above, yet the answer is again 4.7: the result is a
    // rough time, good as a start for the finer search.
    EXPECT_NEAR(centre.GetInitialWarmUpTimeAccurate({104, 0, 32}), 4.7f, 0.001f);

    // The start at 5 lies outside the window of 7 to 8, so the search falls back to a node.
    // Neither this call nor the one with NaN may change t or step, as the checks at the end show.
    float t = 5.0f, step = 0.01f;
    EXPECT_EQ(centre.GetNearestPointOnSpline({0, 0, 90}, t, step, 7.0f, 8.0f), centre.nodes[1].pos) << "no window left";
    const LogCapture log;
    EXPECT_EQ(centre.GetNearestPointOnSpline({NAN, 0, 0}, t, step, 0.0f, INFINITY), centre.nodes[0].pos);
    EXPECT_TRUE(log.Contains("Input position is NaN!"));
    EXPECT_EQ(t, 5.0f);
    EXPECT_EQ(step, 0.01f);
}

TEST(SplineSeam, TheSearchEndsInTheGapAtTheStartLineOfALongCircuit) {
    const TrackSpline ring = Ring(40, 640.0f);
    // The ring is about 4021 m round, or 100 m a segment, so the gap of 0.001 in time is some 0.1
    // m wide. The search must settle from starts on both sides of it.
    const Vector3 inTheGap = (ring.InterpolatePos(ring.MaxT()) + ring.nodes[0].pos) / 2.0f;
    for (float t = ring.MaxT() - 0.04f; t < ring.MaxT() + 0.04f; t += 0.001f) {
        float found = t, step = 0.0f;
        EXPECT_TRUE(Near(ring.GetNearestPointOnSpline(inTheGap, found, step, 0.0f, INFINITY), inTheGap, 0.1f));
    }

    // Windows that close in on the two neighbouring floats either side of the gap, with one end held. The way that
    // their midpoint rounds decides which end can stall, so each end is held once.
    struct Case {
        float warmUpTime, windowStart, windowEnd, share;
    };
    const float maxT = ring.MaxT();
    for (const auto& [warmUpTime, windowStart, windowEnd, share] :
         {Case{maxT + 0.02f, maxT, INFINITY, 0.35f}, {maxT - 0.02f, 0.0f, std::nextafter(maxT, INFINITY), 0.65f}}) {
        const Vector3 nearTheEnd = Math::Lerp(ring.InterpolatePos(maxT), ring.nodes[0].pos, share);
        float t = warmUpTime, step = 0.0f;
        EXPECT_TRUE(Near(ring.GetNearestPointOnSpline(nearTheEnd, t, step, windowStart, windowEnd), nearTheEnd, 0.1f))
            << share;
    }
}

TEST_F(Track, TheRacingLineCutsCornersWithoutLeavingTheRoad) {
    float furthest = 0.0f;
    for (const TrackSpline::Node& node : track.RacingLine.nodes) {
        float t = std::max(centre.GetInitialWarmUpTimeAccurate(node.pos), 0.01f), step = 0.0f;
        furthest =
            std::max(furthest, Distance(node.pos, centre.GetNearestPointOnSpline(node.pos, t, step, -1.0f, 11.0f)));
    }
    // The line keeps a kart's width of 2.5 m inside the kerbs, which are 7 m out.
    EXPECT_GT(furthest, 2.0f);
    EXPECT_LT(furthest, 7.0f - 2.5f + 0.3f);
    EXPECT_LT(track.RacingLine.LengthInMetres, centre.MeasureSplineLengthInMetres() + 1.0f);
    EXPECT_TRUE(Near(ClampPosToTrack(centre, {-9, 0, 50}, 2.5f, 0.5f), {-4.5f, 0, 50}, 0.05f));
    EXPECT_EQ(CreateIdealRacingLine(Ring(4, 2.0f)).nodes.size(), 2u) << "a loop too small to resample still ends";
}

TEST_F(Track, ReversingKeepsTheStartLineAndSwapsTheSides) {
    centre.nodes[1].leftKerb = 8.0f;
    const Vector3 before = centre.InterpolatePos(2.3f);
    track.ReverseTrack();

    // Reversing maps the time t to 10 - t, so 2.3 is found at 7.7 and node 1 becomes node 9, with
    // its left kerb now on the right. Slot 1 moves to positive z, because the track now runs
    // towards negative z.
    EXPECT_TRUE(Near(centre.InterpolatePos(7.7f), before));
    EXPECT_EQ(centre.nodes[9].rightKerb, 8.0f);
    EXPECT_TRUE(Near(track.RacingLine.Interpolate(2.0f).at, -Vector3::FORWARD, 0.01f));
    EXPECT_TRUE(Near(track.GetStartingGridPosition(1).pos, {0, 0, 10.1f}, 0.01f));
}

TEST_F(Track, NeighboursAreWithinHalfASegmentOnTheSameSideOfTheLine) {
    std::vector<Handle<Dummy>> karts;
    // Seen from 0.25, the kart at 0.5 is near enough, while 0.75 is exactly half a segment away
    // and no longer counts. The one at 9.9 is close by road but lies across the line, and the
    // destroyed one at 0.3 must drop out.
    for (const float t : {0.25f, 0.5f, 0.75f, 9.9f, 0.3f}) {
        karts.push_back(DummyAt({}));
        karts.back()->marker.t = t;
        track.AddVehicle({karts.back().get(), *karts.back()});
    }
    karts[4]->gameObject().DestroyImmediate();
    EXPECT_EQ(track.GetVehiclesWithinRegion(0.25f),
              (std::vector<IDynamicTrackObject*>{karts[0].get(), karts[1].get()}));
}

TEST_F(Track, GridSlotsFollowTheirPattern) {
    using enum StartingGrid::GridPattern;
    struct Case {
        StartingGrid::GridPattern pattern;
        int slot;
        float behind, right;
    };
    const auto grid = track.GetComponent<StartingGrid>();
    // Slot 0 is on the line and later rows are 10 m apart. The staggered patterns put one kart in
    // a row, 3 m to alternating sides. The line patterns put four, 3 m apart: LeftLine slot 4 is
    // at -5.25 + 3 * 3 = 3.75, slot 5 starts the next row, and RightLine counts from the other
    // side, 5.25 - 2 * 3 = -0.75.
    for (const auto& [pattern, slot, behind, right] : {Case{LeftLine, 0, 0, 0},
                                                       {SingleFile, 12, 120, 0},
                                                       {LeftStagger, 1, 10, -3},
                                                       {LeftStagger, 2, 20, 3},
                                                       {RightStagger, 1, 10, 3},
                                                       {LeftLine, 1, 10, -5.25f},
                                                       {LeftLine, 4, 10, 3.75f},
                                                       {LeftLine, 5, 20, -5.25f},
                                                       {RightLine, 3, 10, -0.75f}}) {
        grid->gridPattern = pattern;
        const TrackSpline::Transform frame = track.GetStartingGridPosition(slot);
        EXPECT_TRUE(Near(frame.pos, {right, 0, -behind}, 0.11f)) << EnumName(pattern) << " " << slot;
        EXPECT_TRUE(Near(frame.up, Vector3::UP));
    }

    grid->GenerateMeshes();
    // The second run must replace the first one's objects, not add to them.
    grid->GenerateMeshes();
    ASSERT_EQ(track.transform().children().size(), 1u);
    EXPECT_EQ(track.transform().Find("StartingGrid")->children().size(), 13u);
}
