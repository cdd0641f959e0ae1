/*
 * Joins the track's items and the round's items behind one set of operations. Each set sorts its
 * records into buckets by whole t, so lookups touch only the buckets in range. SetsFittedTo brings
 * both sets to the same number of buckets before items are generated or the track is reversed. The
 * round's set exists only while there is a round, so every method has to cope without it.
 */
#include "track/items/TrackItemManager.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "track/RaceTrack.h"
#include "track/items/TrackItem.h"

namespace Brumblo::RaceTrack {

void TrackItemManager::Declare(Fields& fields) {
    fields.Add("trackItems", trackItems);
}

std::vector<TrackItemSet*> TrackItemManager::SetsFittedTo(int segmentCount) {
    std::vector<TrackItemSet*> sets{&trackItems};
    if (Round) sets.push_back(RoundItems());
    for (TrackItemSet* set : sets) {
        if (set->Length() > segmentCount) {
            Log::Warning("Items beyond t = {} are left out of \"{}\"", segmentCount, gameObject().name);
        }
        // Runs for short sets as well, which gain empty buckets. In a set that is too long, the
        // records past the end are dropped and their live objects destroyed.
        set->ResizeTrackItemArray(segmentCount);
    }
    return sets;
}

void TrackItemManager::OnGenerateMesh(const ::Environment*) {
    const auto track = GetComponent<RaceTrack>();
    if (RaceTrack::IsNullOrEmpty(track)) return;

    // Destroyed at once, so that the old items are gone before a new parent of the same name is
    // made.
    if (const auto old = transform().Find(itemsParentObjectName)) old->gameObject().DestroyImmediate();
    const auto parent = GameObject::Create(itemsParentObjectName, &transform());
    for (TrackItemSet* set : SetsFittedTo(track->centreSpline.Length() + 1)) {
        set->GenerateAllTrackItems(track->centreSpline, parent->transform());
    }
}

void TrackItemManager::RemoveItem(TrackItem& item) {
    // This copy keeps the record alive: destroying the object may release the item's own
    // reference, and the sets still need the record to find its entry.
    const std::shared_ptr<TrackItemInfo> record = item.itemInfo;
    item.gameObject().DestroyImmediate();
    // The item does not say which set it belongs to, so both are asked; the one without the record
    // does nothing.
    trackItems.RemoveItem(*record);
    if (Round) RoundItems()->RemoveItem(*record);
}

void TrackItemManager::MoveRoundItem(const TrackItem& item, int previousSegment, int newSegment) {
    TrackItemSet* set = RoundItems();
    if (!set || previousSegment < 0 || previousSegment >= set->Length()) return;
    // Fails for an item that is not in that bucket, such as one of the track's own, which is then
    // not added to the round.
    if (!set->trackItems[previousSegment].RemoveItem(*item.itemInfo)) return;

    // In a set of 12, segment 12 becomes 0, and -1 becomes 11. Only the bucket changes here; the t
    // in the record is left to the caller.
    if (newSegment >= set->Length()) newSegment -= set->Length();
    if (newSegment < 0) newSegment = set->Length() - 1;
    if (newSegment < set->Length()) set->trackItems[newSegment].AddItem(item.itemInfo);
}

std::vector<Handle<TrackItem>> TrackItemManager::GetAllItemsInRange(float minT, float maxT,
                                                                    std::span<const TrackItemInfo::CollisionType> types,
                                                                    bool includeTrackItems) const {
    // The list is a member reused by each query, so although the method is const, two calls on one
    // manager must not overlap.
    candidates.clear();
    const auto collect = [&](const TrackItemSet& set) {
        // The buckets give a coarse choice: 2.5 to 4.2 visits 2, 3 and 4. The exact comparison
        // with t follows below.
        const int end = std::min(Math::CeilToInt(maxT), set.Length());
        for (int bucket = std::max(Math::FloorToInt(minT), 0); bucket < end; ++bucket) {
            set.trackItems[bucket].GetItems(types, candidates);
        }
    };
    if (includeTrackItems) collect(trackItems);
    if (Round) collect(*RoundItems());

    std::vector<Handle<TrackItem>> items;
    items.reserve(candidates.size());
    for (const TrackItemInfo* record : candidates) {
        const float t = record->SplineTime();
        // A record whose item has not been generated, or is already gone, has an empty handle and
        // is passed over.
        if (minT < t && t < maxT && record->trackItem) items.push_back(record->trackItem);
    }
    return items;
}

void TrackItemManager::ReverseTrack(float splineMaxT) {
    // The sets need exactly this many buckets, because reversing their order only matches the
    // mirrored t values when the count fits the length.
    for (TrackItemSet* set : SetsFittedTo(Math::CeilToInt(splineMaxT))) set->ReverseTrack(splineMaxT);
}

}  // namespace Brumblo::RaceTrack
