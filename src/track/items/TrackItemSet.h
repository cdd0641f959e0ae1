#pragma once

#include <span>
#include <vector>

#include "track/items/TrackItemInfo.h"

namespace Brumblo::RaceTrack {

/// The records of one segment.
struct ItemBucket {
    std::vector<std::shared_ptr<TrackItemInfo>> trackItems;

    void AddItem(std::shared_ptr<TrackItemInfo> record) { trackItems.push_back(std::move(record)); }
    /// By identity; false when it was not here.
    bool RemoveItem(const TrackItemInfo& record);
    /// Appends to `records`. A record comes once for each time that its type is listed.
    void GetItems(std::span<const TrackItemInfo::CollisionType> types,
                  std::vector<const TrackItemInfo*>& records) const;
    [[nodiscard]] ItemBucket Clone() const;
};

/// A track's or a round's item records, in one bucket for each segment. A plain copy shares the records: see `Clone`.
struct TrackItemSet {
    std::vector<ItemBucket> trackItems;
    std::string EnvironmentName;  ///< whose looks the live items take

    /// The number of buckets.
    [[nodiscard]] int Length() const { return static_cast<int>(trackItems.size()); }

    /// Into the bucket of its t, which is made if need be.
    void AddItem(std::shared_ptr<TrackItemInfo> record);
    /// By identity, from whichever bucket holds it.
    void RemoveItem(const TrackItemInfo& record);
    /// How many records have that template.
    [[nodiscard]] int CountOf(std::string_view templateName) const;

    void GenerateAllTrackItems(const TrackSpline& spline, Transform& parent);
    /// Buckets that are dropped take their live items with them.
    void ResizeTrackItemArray(int desiredSize);
    /// Leaves every record where it was in the world once the spline is reversed too. Live items are not touched.
    void ReverseTrack(float splineMaxT);
    /// With records of its own, and no environment name.
    [[nodiscard]] TrackItemSet Clone() const;

    /// In content, "items" lists the records. One with "rows" stands for many; see docs/content.md.
    void Declare(Fields& fields);
};

/// A round, as the holder of its own items.
class ITrackItemSetContainer {
public:
    [[nodiscard]] virtual TrackItemSet& TrackItems() = 0;

protected:
    ~ITrackItemSetContainer() = default;
};

}  // namespace Brumblo::RaceTrack
