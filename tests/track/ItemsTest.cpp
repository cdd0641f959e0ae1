/*
 * Follows track items from record to object. Records lie in two sets, the track's own and the
 * round's, in one bucket per segment; OnGenerateMesh on the manager gives them their objects, and
 * record and object then refer to each other. Tests therefore add records first, generate, and
 * only then look at trackItem or ask for ranges. The later tests cover the ways that records come
 * about, from rows in content and from the SceneryPlanner, and the pictures on signs.
 */
#include "OnOval.h"
#include "core/rounds/Round.h"
#include "engine/assets/Fields.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/resources/Texture.h"
#include "track/TrackSign.h"
#include "track/items/TrackItem.h"
#include "track/items/TrackItemManager.h"
#include "track/scenery/SceneryPlanner.h"

namespace {

using enum TrackItemInfo::CollisionType;
using ItemSet = TrackItemManager::TrackItemSet;
using Brumblo::RaceTrack::SceneryPlanner;
using Brumblo::RaceTrack::SceneryRule;

class Items : public OnOval {
protected:
    // The manager reaches the round's items through this, so it is set before a test can generate
    // anything.
    Items() { manager.Round = round; }

    // The position is across the track, up, and t along it. The record returned is the one in the
    // set, so a test can read the object that it is given later.
    static std::shared_ptr<TrackItemInfo> Add(ItemSet& set, Vector3 position,
                                              TrackItemInfo::CollisionType collision = CollideWithAll) {
        auto record = std::make_shared<TrackItemInfo>();
        record->templateName = "Test/Crate";
        record->collision = collision;
        record->trackSpacePosition = position;
        set.AddItem(record);
        return record;
    }

    // Asks for items that collide with all, and gives their t in the manager's order, unsorted.
    // Without track items, the round's own are left.
    [[nodiscard]] std::vector<float> TimesInRange(float minT, float maxT, bool includeTrackItems = true) const {
        std::vector<float> times;
        for (const auto& item : manager.GetAllItemsInRange(minT, maxT, std::array{CollideWithAll}, includeTrackItems)) {
            times.push_back(item->itemInfo->SplineTime());
        }
        return times;
    }

    // The order of these members matters: trackSet refers into the manager and roundSet into the
    // round, so those must be initialised first.
    TrackItemManager& manager = *track.GetComponent<TrackItemManager>();
    std::shared_ptr<Round> round = std::make_shared<Round>();
    ItemSet& trackSet = manager.trackItems;
    ItemSet& roundSet = round->roundTrackItems;
};

}  // namespace

TEST_F(Items, StandOnTheTrackFacingByTheirSide) {
    const auto left = Add(trackSet, {-3, 1, 0}), right = Add(roundSet, {3, 0, 0.5f}),
               lost = Add(trackSet, {0, 0, 1.5f});
    lost->templateName = "Unicorn";
    const LogCapture log;
    manager.OnGenerateMesh(nullptr);

    // Asked for at t = 0, it ends up 1 m along the road.
    EXPECT_TRUE(Near(left->trackItem->transform().position(), {-3, 1, 1})) << "moved off the start line";
    // Items on the left face along the track, and those on the right face back against it.
    EXPECT_TRUE(Near(left->trackItem->transform().forward(), Vector3::FORWARD));
    EXPECT_TRUE(Near(right->trackItem->transform().forward(), -Vector3::FORWARD));
    EXPECT_EQ(right->trackItem->itemInfo, right);
    // A missing template costs that one item its object and a warning, while the others are still
    // built.
    EXPECT_FALSE(lost->trackItem);
    EXPECT_TRUE(log.Contains("Track Item template \"Unicorn\" not found in TrackItems"));
}

TEST_F(Items, RangesAreOpenAndChooseByCollisionType) {
    for (const float t : {2.0f, 2.5f, 3.0f}) Add(trackSet, {0, 0, t});
    Add(trackSet, {0, 0, 2.6f}, CollideWithPlayer);
    Add(roundSet, {0, 0, 2.25f});
    manager.OnGenerateMesh(nullptr);

    // Items at exactly 2 and 3 are left out, as is the one at 2.6 for its collision type. The
    // track's items come before the round's, hence 2.5 ahead of 2.25.
    EXPECT_EQ(TimesInRange(2.0f, 3.0f), (std::vector{2.5f, 2.25f}));
    EXPECT_EQ(TimesInRange(2.1f, 2.4f), std::vector{2.25f}) << "a range that ends inside a segment";
    // Limits far beyond both ends of the track are allowed.
    EXPECT_EQ(TimesInRange(-5.0f, 50.0f, false), std::vector{2.25f});
}

TEST_F(Items, StayPutThroughAReversalAndCanStillBeCollected) {
    const auto coin = Add(roundSet, {3, 0.5f, 1.25f});
    // So close to the end of its segment that, once reversed, its t no longer agrees with its
    // bucket. Segment 2 of ten becomes segment 9 - 2 = 7, and the removal below has to find the
    // record there.
    const auto onTheSeam = Add(roundSet, {0, 0, 2.9995f});
    track.ReverseTrack();
    manager.ReverseTrack(centre.MaxT());
    manager.OnGenerateMesh(nullptr);

    EXPECT_TRUE(Near(coin->trackItem->transform().position(), {3, 0.5f, 125}, 0.11f));
    // The coin keeps its place in the world, but its t goes from 1.25 to about 10 - 1.25 = 8.75.
    EXPECT_EQ(TimesInRange(8.0f, 9.0f).size(), 1u);
    ASSERT_EQ(roundSet.trackItems[7].trackItems.front(), onTheSeam) << "although its t is now below 7";
    manager.RemoveItem(*onTheSeam->trackItem);
    EXPECT_FALSE(onTheSeam->trackItem);
    EXPECT_EQ(roundSet.CountOf("Test/Crate"), 1);
}

TEST_F(Items, OnlyARoundsOwnRecordsMoveBetweenBuckets) {
    const auto barrel = Add(roundSet, {0, 0, 9.5f}), fixture = Add(trackSet, {0, 0, 9.5f});
    manager.OnGenerateMesh(nullptr);

    // Bucket numbers wrap around the circuit: 10 is bucket 0, and -1 below is bucket 9.
    manager.MoveRoundItem(*barrel->trackItem, 9, 10);
    EXPECT_EQ(roundSet.trackItems[0].trackItems, std::vector{barrel});
    manager.MoveRoundItem(*barrel->trackItem, 0, -1);
    // The fixture belongs to the track, so the request must leave the round's buckets as they are.
    manager.MoveRoundItem(*fixture->trackItem, 9, 8);
    EXPECT_EQ(roundSet.trackItems[9].trackItems, std::vector{barrel});
    EXPECT_EQ(roundSet.CountOf("Test/Crate"), 1);
}

TEST_F(Items, AnEnvironmentsLookDoesNotLeakIntoSharedMaterials) {
    const auto snowy = Add(trackSet, {0, 0, 0.5f}), plain = Add(roundSet, {0, 0, 1.5f});
    trackSet.EnvironmentName = "Coast";
    manager.OnGenerateMesh(nullptr);

    // Both items come from the same template. If the environment's colour were written to the
    // material that they share, the plain one would turn blue as well.
    EXPECT_EQ(snowy->trackItem->GetComponent<MeshRenderer>()->material->baseColor, (Color{0, 0, 1}));
    EXPECT_EQ(plain->trackItem->GetComponent<MeshRenderer>()->material->baseColor, Color::WHITE);
}

TEST_F(Items, RowsInContentBecomeRecordsThatAClonedSetOwns) {
    const auto set =
        DataNode::Parse(R"({"items": [{"templateName": "Coin", "rows": [[-2, 1.7, 3, 2, 0.2]]}]})", "round.json")
            .As<ItemSet>();
    ASSERT_EQ(set.Length(), 3);
    ItemSet clone = set.Clone();
    clone.ReverseTrack(2.999f);
    // The row makes three coins from x = -2 and t = 1.7, in steps of 2 and 0.2. The third is at x
    // = -2 + 2 * 2 = 2 and t = 1.7 + 2 * 0.2 = 2.1, in bucket 2. It is still there after the clone
    // was reversed, so the clone has records of its own.
    EXPECT_TRUE(Near(set.trackItems[2].trackItems[0]->trackSpacePosition, {2, 0, 2.1f}));
    EXPECT_EQ(clone.CountOf("Coin"), 3);
}

TEST_F(Items, SignsShowTheRoundsPictureOrTheirOwn) {
    struct Case {
        const char *sign, *name, *picture;
        std::size_t warnings;
    };
    // A gantry takes the wide version of a picture. "None" and an empty name leave the sign
    // without an overlay and without complaint, but the match is exact: "none" is looked up as a
    // picture and gives a warning.
    for (const auto& [signTemplate, name, picture, warnings] : {Case{"Sign", "Bix", "Signs/Bix", 0},
                                                                {"Gantry", "Bix", "Signs/Bix_wide", 0},
                                                                {"Sign", "None", nullptr, 0},
                                                                {"Sign", "", nullptr, 0},
                                                                {"Gantry", "none", nullptr, 1}}) {
        const LogCapture log;
        const auto sign =
            Instantiate(std::string("TrackItems/Scenery/Trackside/") + signTemplate)->GetComponent<TrackSign>();
        const auto ownPicture = sign->signBase->material->baseMap;
        sign->SetSignOverride(name);

        EXPECT_EQ(sign->signOverlay ? sign->signOverlay->material->baseMap : nullptr,
                  picture ? Assets::Load<Texture>(picture) : nullptr)
            << name;
        // The override goes on an overlay, and the picture on the base stays as it was.
        EXPECT_EQ(sign->signBase->material->baseMap, ownPicture);
        EXPECT_EQ(log.warnings.size(), warnings) << name;
    }
}

TEST_F(OnOval, ALongItemClaimsTheGroundUnderItsEndsYetNoMoreInFrontOfThem) {
    // A stand 23 m long and 8 m deep at t = 0.5 on the straight, where t runs 100 m to the unit.
    SceneryRule stand;
    stand.items = {"Stand"};
    stand.side = SceneryRule::Side::Right;
    stand.from = 0.5f;
    stand.gap = {9.0f, 9.0f};
    stand.radius = 7.5f;
    stand.footprint = Vector2{8.0f, 23.2f};

    struct Case {
        const char* where;
        float t, gap;
        bool isLong, isPlaced;
    };
    // Half of 23.2 m is 11.6 m. A probe of radius 1 needs 12.6 m along the road: 0.6 is 10 m away
    // and refused, 0.63 is 13 m away and placed. Two stands need 23.2 m: 0.72 gives 22 and 0.74
    // gives 24. In front of the middle, gaps of 9 and 1 are 8 m apart, less than the radii 7.5 +
    // 1.
    for (const auto [where, t, gap, isLong, isPlaced] : {
             Case{"under its end", 0.6f, 9.0f, false, false},
             {"in front of its end", 0.6f, 3.0f, false, true},
             {"past its end", 0.63f, 9.0f, false, true},
             {"in front of its middle, within its radius", 0.5f, 1.0f, false, false},
             {"a neighbour whose end meets its own", 0.72f, 9.0f, true, false},
             {"a neighbour just clear of it", 0.74f, 9.0f, true, true},
         }) {
        ItemSet records;
        // One planner applies both rules, as it has to remember the ground that the stand claimed.
        // Each case starts with a new one.
        SceneryPlanner planner(centre, {}, records);
        planner.Apply(stand);
        SceneryRule probe = stand;
        probe.items = {"Probe"};
        probe.from = t;
        probe.gap = {gap, gap};
        if (!isLong) {
            probe.radius = 1.0f;
            // The probe is a copy of the stand, so its footprint has to be removed for it to count
            // as a small round item.
            probe.footprint.reset();
        }
        planner.Apply(probe);
        EXPECT_EQ(records.CountOf("Scenery/Probe"), isPlaced ? 1 : 0) << where;
        EXPECT_EQ(records.CountOf("Scenery/Stand"), 1) << where;
    }
}
