#pragma once

#include "engine/scene/Component.h"
#include "track/ITrackEditorUpdatable.h"
#include "track/items/TrackItemSet.h"

namespace Brumblo::RaceTrack {

/// Keeps the two sets of items in a race, the track's own and the round's. Sits beside the `RaceTrack`.
class TrackItemManager : public Component, public ITrackEditorUpdatable {
public:
    using ItemBucket = Brumblo::RaceTrack::ItemBucket;
    using TrackItemSet = Brumblo::RaceTrack::TrackItemSet;

    static constexpr const char* itemsParentObjectName = "TrackItems";

    void Declare(Fields& fields) override;

    TrackItemSet trackItems;
    std::shared_ptr<ITrackItemSetContainer> Round;  ///< the race's own copy, whose items it changes; may be null

    /// Null without a round.
    [[nodiscard]] TrackItemSet* RoundItems() const { return Round ? &Round->TrackItems() : nullptr; }

    void OnGenerateMesh(const ::Environment* environment) override;

    /// Destroys the item at once, and forgets its record.
    void RemoveItem(TrackItem& item);
    /// For a round's item that has moved along the track. The new segment may lie one lap out.
    void MoveRoundItem(const TrackItem& item, int previousSegment, int newSegment);
    /// The live items strictly between the two; the range does not reach across the start line.
    [[nodiscard]] std::vector<Handle<TrackItem>> GetAllItemsInRange(float minT, float maxT,
                                                                    std::span<const TrackItemInfo::CollisionType> types,
                                                                    bool includeTrackItems) const;
    /// Call it after the track's own reversal and before the items are generated.
    void ReverseTrack(float splineMaxT);

private:
    /// The track's, then the round's if there is one, each with a bucket for every segment.
    std::vector<TrackItemSet*> SetsFittedTo(int segmentCount);

    mutable std::vector<const TrackItemInfo*> candidates;  ///< kept, so that a range query allocates only its result
};

}  // namespace Brumblo::RaceTrack
