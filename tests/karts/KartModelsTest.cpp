// The baked karts and drivers, checked for what the factory, the paint shop and the animators look up by name.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"
#include "engine/render/resources/Model.h"
#include "karts/assembly/VehicleFactory.h"
#include "support/TestEngine.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;
using Names = std::vector<std::string>;

// Keys for looking clips up, compared letter by letter, so odd spellings, capitals and spaces have
// to match the models exactly.
const Names POSE_CLIPS{"Idle drive", "Turn Left", "Turn Right", "brake", "accelarate(NoReturn)"};
const Names EVENT_CLIPS{"jump and land",
                        "right bump",
                        "right bump 2 wheeler",
                        "Left bump",
                        "left bump 2wheeler heavy",
                        "front bump",
                        "front bump heavy",
                        "rear bump",
                        "spinout",
                        "quick acceleration"};
const Names EMOTE_CLIPS{"look Left",        "look right",   "look behind",     "shake fist Left",
                        "shake fist Right", "winner cheer", "deploy power up", "burn out"};
const Names STANDING_CLIPS{"Idle",
                           "vrosk",
                           "orvane left",
                           "orvane right",
                           "plimbo centre",
                           "wave left",
                           "wave right",
                           "wave centre allround",
                           "cheer",
                           "taunt left",
                           "taunt right",
                           "taunt centre",
                           "agressive stance",
                           "dance",
                           "shaking head",
                           "looking around",
                           "looking around at competition",
                           "bored tapping foot"};

bool Moves(const AnimationClip::Channel& channel) {
    // A channel whose keys are all alike holds still, and so does one with a single key. With no
    // keys at all the test is never called, so front() is not reached.
    return std::ranges::any_of(channel.values, [&](Vector4 value) { return value != channel.values.front(); });
}

Names MovingClips(const Model& model) {
    Names names;
    for (const auto& clip : model.clips) {
        // One moving channel is enough. A clip that exists but is frozen is left out, so the tests
        // catch empty animations as well as absent ones.
        if (std::ranges::any_of(clip->channels, Moves)) names.push_back(clip->name);
    }
    return names;
}

Names NodeNames(const Model& model) {
    Names names;
    for (const Model::Node& node : model.nodes) names.push_back(node.name);
    return names;
}

Names MaterialNames(const Model& model) {
    Names names;
    for (const Model::Node& node : model.nodes) {
        // A material used by several parts is listed several times, which does no harm where the
        // tests ask only for a superset.
        for (const Model::Part& part : node.parts) names.push_back(part.material->name);
    }
    return names;
}

size_t CountTriangles(const Model& model) {
    size_t count = 0;
    for (const Model::Node& node : model.nodes) {
        // Three indices make a triangle. A mesh shared by two parts counts twice, as it is drawn
        // twice.
        for (const Model::Part& part : node.parts) count += part.mesh->triangles.size() / 3;
    }
    return count;
}

Handle<GameObject> Place(const std::string& path) {
    // fmt turns the doubled braces into single ones, giving {"model": "path"}. The path goes in as
    // it is, so it must hold no quotes or backslashes.
    return TestEngine::Build(fmt::format(R"({{"model": "{}"}})", path));
}

// Puts the object into the pose of the clip at a fraction of its length. Sampling applies the pose
// at once, without a frame that would move the clip on. The object must carry an Animation, and
// the clip must exist.
void Scrub(GameObject& object, const std::string& clipName, float fraction) {
    Handle<Animation> animation = object.GetComponent<Animation>();
    animation->Play(clipName);
    animation->Find(clipName)->SetNormalizedTime(fraction);
    animation->Sample();
}

class KartModels : public testing::Test {
protected:
    /// Runs `check` on each model of a folder, which must hold at least `atLeast`.
    static void ForEachModel(const std::string& folder, size_t atLeast, const auto& check) {
        const Names paths = Assets::List<Model>(folder);
        // An empty or misnamed folder would otherwise pass, as the loop would have nothing to
        // check.
        EXPECT_GE(paths.size(), atLeast) << folder;
        for (const std::string& path : paths) {
            SCOPED_TRACE(path);
            const auto model = Assets::Load<Model>(path);
            // Leaves this function at the first model that fails to load, so the rest of the
            // folder goes unchecked, but the calling test carries on.
            ASSERT_TRUE(model);
            check(path, *model);
        }
    }

    TestEngine engine;
};

}  // namespace

TEST_F(KartModels, EveryChassisCanBeFittedPaintedAndAnimated) {
    ForEachModel("FactoryParts/Chassis", 9, [](const std::string& path, const Model& model) {
        EXPECT_THAT(NodeNames(model), IsSupersetOf({"Engine_Locator", "number"}));
        EXPECT_THAT(MaterialNames(model), IsSupersetOf({"chassis", "bodykit"}));
        for (const Names& clips : {POSE_CLIPS, EVENT_CLIPS, EMOTE_CLIPS}) {
            EXPECT_THAT(MovingClips(model), IsSupersetOf(clips));
        }

        std::vector<int> quadrants;
        for (const Transform* slot : VehicleFactory::FindAllChildrenRecursive("spin", Place(path)->transform())) {
            EXPECT_TRUE(slot->children().empty());
            // Numbers the corners: left is 0 and right 1, with 2 added for those behind. A slot at
            // x = 0.4, z = -0.5 gives 1 + 2 = 3. Finding 0 to 3 once each proves that there are
            // four slots, one at each corner.
            quadrants.push_back((slot->position().x < 0 ? 0 : 1) + (slot->position().z > 0 ? 0 : 2));
        }
        EXPECT_THAT(quadrants, testing::UnorderedElementsAre(0, 1, 2, 3));
    });
}

TEST_F(KartModels, EveryEngineHasAnExhaust) {
    ForEachModel("FactoryParts/Engines", 4, [](const std::string&, const Model& model) {
        EXPECT_THAT(NodeNames(model), Contains("Exhaust_Emitter"));
    });
}

TEST_F(KartModels, EveryDriverCanBeDressedAndAnimated) {
    ForEachModel("FactoryParts/Drivers", 1, [](const std::string&, const Model& model) {
        EXPECT_THAT(NodeNames(model), IsSupersetOf({"Head01", "head", "body"}));
        for (const Model::Node& node : model.nodes) {
            // Skinned parts must sit on the node "body" and rigid ones on "head"; a part under
            // another name fails too.
            for (const Model::Part& part : node.parts) EXPECT_EQ(node.name, part.skin ? "body" : "head");
        }
        for (const Names& clips : {POSE_CLIPS, EVENT_CLIPS, EMOTE_CLIPS, STANDING_CLIPS}) {
            EXPECT_THAT(MovingClips(model), IsSupersetOf(clips));
        }
    });
}

TEST_F(KartModels, HandsStayOnTheWheel) {
    constexpr float RIM_RADIUS = 0.125f, ELBOW_TO_FIST = 0.2f, FIST_RADIUS = 0.04f;
    Handle<GameObject> chassis = Place("FactoryParts/Chassis/sprint_chassis00");
    Handle<GameObject> driver = Place("FactoryParts/Drivers/racer");
    // Chassis and driver are separate objects, so these offsets alone seat the driver at the
    // wheel; the fists are measured against them.
    chassis->transform().SetPosition({0.0f, -0.193f, 0.081f});
    driver->transform().SetPosition({0.0f, -0.2f, 0.063f});
    const Handle<Transform> wheel = chassis->transform().Find("Whole/Sprung/SteeringWheel");
    const Handle<Transform> chest = driver->transform().Find("Rig/Whole/Sprung/Hips/Chest");

    Names clips = POSE_CLIPS;
    clips.insert(clips.end(), {"jump and land", "Left bump", "front bump heavy", "rear bump", "quick acceleration"});
    for (const std::string& clip : clips) {
        // Ten samples, from 0 to 0.99, which stop short of the very end of the clip.
        for (float fraction = 0.0f; fraction < 1.0f; fraction += 0.11f) {
            // Both at the same fraction, as the wheel and the arms move in separate models and
            // meet only when they are in step.
            Scrub(*chassis, clip, fraction);
            Scrub(*driver, clip, fraction);
            for (auto [forearm, side] : {std::pair{"UpperArmL/ForearmL", -1.0f}, {"UpperArmR/ForearmR", 1.0f}}) {
                // The fist is taken as a point 0.2 along the forearm's own x axis, to the left for
                // the left arm and to the right for the other.
                const Vector3 fist = chest->Find(forearm)->TransformPoint(Vector3::RIGHT * side * ELBOW_TO_FIST);
                const Vector3 onWheel = wheel->InverseTransformPoint(fist);
                // Distance from the fist to the circle of the rim, in the wheel's own space. For
                // (0.1, 0.1, 0.02) the radius is 0.141, so 0.016 outside the rim; with 0.02 off
                // its plane that makes 0.026, within the fist's 0.04.
                const float offRim = std::hypot(std::hypot(onWheel.x, onWheel.y) - RIM_RADIUS, onWheel.z);
                EXPECT_LT(offRim, FIST_RADIUS) << forearm << " at " << fraction << " of " << clip;
            }
        }
    }
}

TEST_F(KartModels, TwelveOfTheHeaviestKartLeaveRoomForTheCircuit) {
    size_t triangles = 0;
    // The number is how many of the part one kart carries.
    for (auto [folder, fitted] : {std::pair{"Chassis", 1}, {"Wheels", 4}, {"Engines", 1}, {"Drivers", 1}}) {
        size_t heaviest = 0;
        ForEachModel(std::string("FactoryParts/") + folder, 1, [&](const std::string&, const Model& model) {
            heaviest = std::max(heaviest, CountTriangles(model));
        });
        // Adds up the heaviest of each kind, whether or not anyone would pick them together, so no
        // other choice of parts can be heavier.
        triangles += heaviest * fitted;
    }
    // The limit is for one kart; twelve of them stay under 69,600 triangles.
    EXPECT_LT(triangles, 5800u);
}
