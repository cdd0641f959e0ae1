/*
 * Stores records in buckets, where bucket n holds those with t from n up to n + 1. Declare reads
 * entries from content, expands their rows into separate records and passes each to AddItem, which
 * picks the bucket and grows the array if needed. The bucket is chosen once, on adding, so code
 * that changes a record's t must also move the record, as ReverseTrack does by turning the whole
 * array round.
 */
#include "track/items/TrackItemSet.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/Fields.h"
#include "track/items/TrackItem.h"

namespace Brumblo::RaceTrack {
namespace {

// Also limits how far AddItem can grow the array, to 201 buckets.
constexpr float LATEST_T = 200.0f;  ///< no circuit has as many nodes
constexpr int LONGEST_ROW = 1000;

/// Items in a line on the road: [x, t] for one, or [x, t, count, step in x, step in t].
struct ItemRow {
    Vector3 first, step;
    int count = 1;

    [[nodiscard]] Vector3 PositionOf(int index) const { return first + step * static_cast<float>(index); }
};

void Read(const DataNode& node, ItemRow& row) {
    const std::vector<DataNode> parts = node.Elements();
    if (parts.size() != 2 && parts.size() != 5) node.Fail("must be [x, t] or [x, t, count, step in x, step in t]");
    row.first = {parts[0].As<float>(), 0.0f, parts[1].As<float>()};
    if (parts.size() == 5) {
        row.count = parts[2].As<int>();
        row.step = {parts[3].As<float>(), 0.0f, parts[4].As<float>()};
    }
    // Checked before the loop below, which uses the count to work out the last position.
    if (row.count < 1 || row.count > LONGEST_ROW) node.Fail(fmt::format("needs a count from 1 to {}", LONGEST_ROW));
    // Positions are evenly spaced, so if both ends are within the lap, everything between them is
    // too. The step may be negative: [1, 5, 4, 0, -0.5] runs through t = 5, 4.5, 4 and 3.5.
    for (const float t : {row.first.z, row.PositionOf(row.count - 1).z}) {
        if (t < 0.0f || t >= LATEST_T) node.Fail("reaches beyond the lap; t runs from 0 to the number of nodes");
    }
}

/// A record as content writes it: at its own position, or repeated along rows.
struct ItemEntry {
    TrackItemInfo record;
    std::vector<ItemRow> rows;

    void Declare(Fields& fields) {
        record.Declare(fields);
        fields.Add("rows", rows);
        // Rows take the place of the record's own position, which is then neither required nor
        // checked.
        if (!rows.empty()) return;
        fields.Require("trackSpacePosition", record.trackSpacePosition);
        if (record.SplineTime() < 0.0f || record.SplineTime() >= LATEST_T) fields.Fail("lies beyond the lap");
        // A single position becomes a row of one, so the set has just one case to expand. Unlike a
        // row read from content, it keeps its height.
        rows.push_back({.first = record.trackSpacePosition});
    }
};

}  // namespace

bool ItemBucket::RemoveItem(const TrackItemInfo& record) {
    // Compares addresses, not contents, so a clone with equal values does not match.
    const auto found = std::ranges::find(trackItems, &record, &std::shared_ptr<TrackItemInfo>::get);
    if (found == trackItems.end()) return false;
    trackItems.erase(found);
    return true;
}

void ItemBucket::GetItems(std::span<const TrackItemInfo::CollisionType> types,
                          std::vector<const TrackItemInfo*>& records) const {
    for (const auto& record : trackItems) {
        for (const auto type : types) {
            // A record is added once for each matching entry, so `types` should not list a type
            // twice. The pointers stay valid only while something still holds the records.
            if (type == record->collision) records.push_back(record.get());
        }
    }
}

ItemBucket ItemBucket::Clone() const {
    ItemBucket clone;
    for (const auto& record : trackItems) clone.AddItem(record->Clone());
    return clone;
}

void TrackItemSet::Declare(Fields& fields) {
    std::vector<ItemEntry> entries;
    fields.Add("items", entries);
    for (const ItemEntry& entry : entries) {
        for (const ItemRow& row : entry.rows) {
            for (int index = 0; index < row.count; ++index) {
                // Each repeat needs its own record; a shared one would end up with the position of
                // the last.
                auto record = entry.record.Clone();
                record->trackSpacePosition = row.PositionOf(index);
                AddItem(std::move(record));
            }
        }
    }
}

void TrackItemSet::AddItem(std::shared_ptr<TrackItemInfo> record) {
    // A t of 3.7 goes into bucket 3, growing the array to 4 if it is shorter. The clamp affects
    // only the choice of bucket, not the t in the record.
    const int bucket = Math::FloorToInt(Math::Clamp(record->SplineTime(), 0.0f, LATEST_T));
    if (bucket >= Length()) ResizeTrackItemArray(bucket + 1);
    trackItems[bucket].AddItem(std::move(record));
}

void TrackItemSet::RemoveItem(const TrackItemInfo& record) {
    // Searches all the buckets instead of working one out from t, so a record is found even if its
    // t has changed since it was added.
    for (ItemBucket& bucket : trackItems) {
        if (bucket.RemoveItem(record)) return;
    }
}

int TrackItemSet::CountOf(std::string_view templateName) const {
    int count = 0;
    for (const ItemBucket& bucket : trackItems) {
        for (const auto& record : bucket.trackItems) count += record->templateName == templateName ? 1 : 0;
    }
    return count;
}

void TrackItemSet::GenerateAllTrackItems(const TrackSpline& spline, Transform& parent) {
    for (const ItemBucket& bucket : trackItems) {
        for (const auto& record : bucket.trackItems) record->GenerateTrackItem(spline, parent, EnvironmentName);
    }
}

void TrackItemSet::ResizeTrackItemArray(int desiredSize) {
    // Live objects have to go first, while their records still exist to lead to them. When the
    // array grows, this loop has nothing to do.
    for (int bucket = desiredSize; bucket < Length(); ++bucket) {
        for (const auto& record : trackItems[bucket].trackItems) {
            if (record->trackItem) record->trackItem->gameObject().DestroyImmediate();
        }
    }
    trackItems.resize(desiredSize);
}

// Changes the records but moves no live object, so the items have to be generated afterwards.
void TrackItemSet::ReverseTrack(float splineMaxT) {
    for (const ItemBucket& bucket : trackItems) {
        for (const auto& record : bucket.trackItems) {
            Vector3& position = record->trackSpacePosition;
            // Right becomes left when the direction flips. On a lap of 12, an item at x = 3, t =
            // 2.3 moves to x = -3, t = 9.7.
            position = {-position.x, position.y, splineMaxT - position.z};
        }
    }
    // Carries each record to its new bucket without sorting again: of 12 buckets, number 2 becomes
    // number 9, where t = 9.7 belongs.
    std::ranges::reverse(trackItems);
}

TrackItemSet TrackItemSet::Clone() const {
    TrackItemSet clone;
    // Copies the records too, so changing a position or removing an item in the clone leaves this
    // set as it was.
    for (const ItemBucket& bucket : trackItems) clone.trackItems.push_back(bucket.Clone());
    return clone;
}

}  // namespace Brumblo::RaceTrack
