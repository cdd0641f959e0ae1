#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/Vector3.h"
#include "track/TrackFwd.h"

class Fields;
class Transform;

namespace Brumblo::RaceTrack {

/// A closed cubic Bezier spline in world metres. Its parameter t counts one for each node and runs from 0 to `MaxT`.
/// Everything on a circuit is built along one, and everything that moves is located by its t.
class TrackSpline {
public:
    struct Node {
        Vector3 pos;
        Vector3 normal = Vector3::UP;  ///< leans for banking
        Vector3 inTangent;             ///< from `pos` to the control point before it
        Vector3 outTangent;            ///< from `pos` to the control point after it
        float leftKerb = 7.0f;         ///< metres of road left of the centre line
        float rightKerb = 7.0f;
        float leftWall = 3.0f;  ///< metres from the left kerb out to the wall
        float rightWall = 3.0f;

        /// Makes it the same node of a circuit that is driven the other way.
        void Reverse();
        void Declare(Fields& fields);
    };

    /// A frame on the spline. All zero answers a query that had no track to work on.
    struct Transform {
        Vector3 right;
        Vector3 up;
        Vector3 at;  ///< the driving direction
        Vector3 pos;
        float leftKerb = 0.0f;
        float rightKerb = 0.0f;
        float leftWall = 0.0f;
        float rightWall = 0.0f;
        float t = 0.0f;  ///< as it was asked for, not wrapped

        // Signed metres along `right` from `pos`.
        [[nodiscard]] float LeftKerb() const { return -leftKerb; }
        [[nodiscard]] float RightKerb() const { return rightKerb; }
        [[nodiscard]] float LeftWall() const { return -leftKerb - leftWall; }
        [[nodiscard]] float RightWall() const { return rightKerb + rightWall; }

        /// Normalises `up` and `at`, and derives `right` from them.
        void Validate();
        /// Stands an object on the frame, facing along `at`. A positive `atOffset` moves it backwards.
        void SnapSceneTransform(::Transform& object, float atOffset, float upOffset) const;
        /// (metres to the right, metres up, t). The first is the whole distance within the road's plane, signed by
        /// side.
        [[nodiscard]] Vector3 GetSplineSpacePosition(Vector3 worldPosition) const;
    };

    struct NearestPoint {
        Vector3 pos;
        float t = 0.0f;
    };

    std::vector<Node> nodes;                 ///< in driving order; the last leads back to the first
    float LengthInMetres = 0.0f;             ///< 0 until measured
    float ApproxMetresForSplineTime = 0.0f;  ///< metres for one unit of t; 0 until measured

    /// The index of the last node.
    [[nodiscard]] int Length() const { return static_cast<int>(nodes.size()) - 1; }
    /// Just short of the number of nodes.
    [[nodiscard]] float MaxT() const { return static_cast<float>(nodes.size()) - 0.001f; }
    [[nodiscard]] float ApproxLengthInMetres() const { return ApproxMetresForSplineTime * MaxT(); }
    [[nodiscard]] int GetNextNodeIndex(int index) const { return index < Length() ? index + 1 : 0; }
    [[nodiscard]] int GetPrevNodeIndex(int index) const { return index > 0 ? index - 1 : Length(); }

    /// Wraps once only: a t more than a lap out stays out of range.
    [[nodiscard]] float WrapT(float t) const {
        if (t < 0.0f) return t + MaxT();
        return t > MaxT() ? t - MaxT() : t;
    }
    /// Takes 0.01 of t for a metre, whatever the spacing of the nodes.
    [[nodiscard]] float DecrementAlongMetres(float startT, float distance) const;

    [[nodiscard]] static constexpr Vector3 InterpolateVec3(Vector3 a, Vector3 b, Vector3 outTangent, Vector3 inTangent,
                                                           float u) {
        const float v = 1.0f - u;
        return a * (v * v * v) + (a + outTangent) * (3.0f * v * v * u) + (b + inTangent) * (3.0f * v * u * u) +
               b * (u * u * u);
    }
    /// Any t is safe. Zero for a spline without nodes.
    // Written out here, like the segment arithmetic under it, so that a search calling it a dozen times a kart each
    // frame keeps its values in registers instead of spilling them around a call.
    [[nodiscard]] Vector3 InterpolatePos(float t) const {
        if (nodes.empty()) return {};
        const Segment segment = SegmentAt(t);
        return segment.PositionAt(segment.u);
    }
    [[nodiscard]] Transform Interpolate(float t) const;

    /// Searches a small window around the last answer, `warmUpTime`, which is widened by the last step, and updates
    /// both. A `warmUpTime` of 0 or less starts cold, from the nearest node. The t found may lie beyond `MaxT`.
    Vector3 GetNearestPointOnSpline(Vector3 point, float& warmUpTime, float& lastDeltaSplineStep, float splineStart,
                                    float splineEnd) const;
    /// From a cold start.
    [[nodiscard]] NearestPoint GetNearestPointOnSpline(Vector3 point) const;
    /// The t of the nearest of ten samples a segment, all round the lap.
    [[nodiscard]] float GetInitialWarmUpTimeAccurate(Vector3 point) const;
    /// Among the nodes from `startNode` on; 0 when there are none.
    [[nodiscard]] int GetNearestNodeIndex(Vector3 point, int startNode = 0) const;

    /// Makes it the same circuit driven the other way round, starting from the same first node.
    void Reverse();
    /// Sets a node's tangents from where its neighbours stand.
    void CalculateAutoTangents(int nodeIndex);
    /// Stores and returns `LengthInMetres`.
    float MeasureSplineLengthInMetres();

    /// In content, "kerb" and "wall" give the widths of the nodes that have none of their own.
    void Declare(Fields& fields);

private:
    struct Segment {
        const Node& from;
        const Node& to;
        float u;  ///< 0..1

        [[nodiscard]] Vector3 PositionAt(float along) const {
            return InterpolateVec3(from.pos, to.pos, from.outTangent, to.inTangent, along);
        }
    };

    [[nodiscard]] Segment SegmentAt(float t) const {
        t = WrapT(t);
        if (!(t >= 0.0f && t <= MaxT())) t = std::isfinite(t) ? Math::Repeat(t, MaxT()) : 0.0f;
        const int index = std::min(static_cast<int>(t), Length());
        return {nodes[index], nodes[GetNextNodeIndex(index)], t - static_cast<float>(index)};
    }
};

}  // namespace Brumblo::RaceTrack
