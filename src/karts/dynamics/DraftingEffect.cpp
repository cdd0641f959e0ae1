/*
 * Keeps a trail of timed points behind a kart and works out how strongly a given position is
 * drafted by it. The frame update adds a point when the newest is old enough and retires an
 * expired one, while a query picks the two points nearest the position, projects it onto the
 * segment between them and turns the blended age there into a strength.
 */
#include "karts/dynamics/DraftingEffect.h"

#include "engine/assets/Fields.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Time.h"

namespace {

constexpr float POINT_REACH = 10.0f;  // metres

}  // namespace

float DraftingEffect::DraftPoint::Age() const {
    return static_cast<float>(Time::time() - dropTime);
}

void DraftingEffect::Declare(Fields& fields) {
    fields.Add("PointInterval", PointInterval);
    fields.Add("MaxLifetime", MaxLifetime);
    fields.Add("forwardOffset", forwardOffset);
    fields.Add("wakeWidth", wakeWidth);
}

void DraftingEffect::Update() {
    const Vector3 position = transform().position();
    if (points.empty() || points.back().Age() > PointInterval) {
        points.push_back({position + transform().forward() * forwardOffset, Time::time()});
    }
    // The push above guarantees a front point. The radius grows only as points expire, so until
    // the first one does it is 0, and the query's early exit turns away any position but the
    // kart's own.
    if (points.front().Age() > MaxLifetime) {
        masterRadius = std::max(masterRadius, Distance(points.front().pos, position));
        points.erase(points.begin());
    }
}

float DraftingEffect::GetNormalizedDraftAmount(Vector3 position) const {
    if (Distance(position, transform().position()) > masterRadius) return 0.0f;

    struct Candidate {
        const DraftPoint* point = nullptr;
        float distance = POINT_REACH;
    } nearest, second;
    for (const DraftPoint& point : points) {
        const Candidate candidate{&point, Distance(point.pos, position)};
        if (candidate.distance < nearest.distance) {
            // With a single point in reach, the empty starting candidate moves into second, and
            // its null pointer is caught after the loop.
            second = std::exchange(nearest, candidate);
        } else if (candidate.distance < second.distance) {
            second = candidate;
        }
    }
    if (!second.point) return 0.0f;

    const DraftPoint& a = *nearest.point;
    const DraftPoint& b = *second.point;
    const Vector3 onWake = ClosestPointOnSegment(a.pos, b.pos, position);
    if (HorizontalDistance(onWake, position) > wakeWidth / 2) return 0.0f;
    // Two points on one spot, as a standing kart leaves them, give no way along the wake to measure by.
    const float span = HorizontalDistance(a.pos, b.pos);
    if (span == 0.0f) return 0.0f;
    const float along = Math::InverseLerp(0.0f, span, HorizontalDistance(a.pos, onWake));
    // Halfway between points aged 0.2 s and 0.4 s, with a lifetime of 0.8 s, the result is 1 - 0.3
    // / 0.8 = 0.625.
    return 1.0f - Math::Lerp(a.Age(), b.Age(), along) / MaxLifetime;
}
