#include "track/items/TrackItemSet.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "track/items/TrackItem.h"

namespace Brumblo::RaceTrack {
namespace {

constexpr float LATEST_T = 200.0f;  ///< no circuit has as many nodes
constexpr int LONGEST_ROW = 1000;

/// A record as content writes it.
struct ItemRow {
    TrackItemInfo first;
    int count = 1;
    Vector3 step;

    [[nodiscard]] Vector3 PositionOf(int index) const {
        return first.trackSpacePosition + step * static_cast<float>(index);
    }

    void Declare(Fields& fields) {
        first.Declare(fields);
        fields.Add("count", count);
        fields.Add("step", step);
        if (count < 1 || count > LONGEST_ROW) fields.Fail("needs a count from 1 to 1000");
        for (const float t : {PositionOf(0).z, PositionOf(count - 1).z}) {
            if (t < 0.0f || t >= LATEST_T) fields.Fail("reaches beyond the lap; t runs from 0 to the number of nodes");
        }
    }
};

}  // namespace

bool ItemBucket::RemoveItem(const TrackItemInfo& record) {
    const auto found = std::ranges::find(trackItems, &record, &std::shared_ptr<TrackItemInfo>::get);
    if (found == trackItems.end()) return false;
    trackItems.erase(found);
    return true;
}

void ItemBucket::GetItems(std::span<const TrackItemInfo::CollisionType> types,
                          std::vector<const TrackItemInfo*>& records) const {
    for (const auto& record : trackItems) {
        for (const auto type : types) {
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
    std::vector<ItemRow> rows;
    fields.Add("items", rows);
    for (const ItemRow& row : rows) {
        for (int index = 0; index < row.count; ++index) {
            auto record = row.first.Clone();
            record->trackSpacePosition = row.PositionOf(index);
            AddItem(std::move(record));
        }
    }
}

void TrackItemSet::AddItem(std::shared_ptr<TrackItemInfo> record) {
    const int bucket = Math::FloorToInt(Math::Clamp(record->SplineTime(), 0.0f, LATEST_T));
    if (bucket >= Length()) ResizeTrackItemArray(bucket + 1);
    trackItems[bucket].AddItem(std::move(record));
}

void TrackItemSet::RemoveItem(const TrackItemInfo& record) {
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
    for (int bucket = desiredSize; bucket < Length(); ++bucket) {
        for (const auto& record : trackItems[bucket].trackItems) {
            if (record->trackItem) record->trackItem->gameObject().DestroyImmediate();
        }
    }
    trackItems.resize(desiredSize);
}

void TrackItemSet::ReverseTrack(float splineMaxT) {
    for (const ItemBucket& bucket : trackItems) {
        for (const auto& record : bucket.trackItems) {
            Vector3& position = record->trackSpacePosition;
            position = {-position.x, position.y, splineMaxT - position.z};
        }
    }
    std::ranges::reverse(trackItems);
}

TrackItemSet TrackItemSet::Clone() const {
    TrackItemSet clone;
    for (const ItemBucket& bucket : trackItems) clone.trackItems.push_back(bucket.Clone());
    return clone;
}

}  // namespace Brumblo::RaceTrack
