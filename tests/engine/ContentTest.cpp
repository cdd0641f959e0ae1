/*
 * Checks that objects described in JSON come out as written, that a faulty description yields a
 * message naming the place, and that loaded assets are let go once unused. The lamp component
 * gives the loader its fields and one handler, so a test can read back what the data put there.
 * The fixture registers it before a test builds anything, because an unregistered type is itself a
 * fault.
 */
#include <gmock/gmock.h>

#include "engine/assets/Fields.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/loading/Template.h"
#include "support/TestEngine.h"

namespace {

struct Lamp : Component {
    enum class Kind { Cold, Warm };

    int watts = 0;
    Kind kind = Kind::Cold;
    std::string label;
    Handle<Transform> bulb;

    void Declare(Fields& fields) override {
        fields.Add("watts", watts);
        fields.Add("kind", kind);
        fields.Add("label", label);
        fields.Add("bulb", bulb);
        fields.Handler("OnOffBtn", [this] { watts = 0; });
    }
};

struct Content : testing::Test {
    // Members are built before this body runs, so the type is registered with the engine already
    // up.
    Content() { ComponentRegistry::Add<Lamp>(); }

    TestEngine engine;
};

}  // namespace

TEST_F(Content, TemplatesTakeArgumentsAndOverridesAndKeepTheirReferencesToThemselves) {
    // The first lamp keeps the template's defaults. The second passes arguments, of which "bright"
    // ends up inside the longer label "a bright lamp", then replaces a field on its root and the
    // position of the child Bulb.
    const auto room = TestEngine::Build(R"({"children": [
        {"template": "Lamps/Desk"},
        {"template": "Lamps/Desk", "name": "Bright", "with": {"watts": 100, "label": "bright"},
         "components": {"Lamp": {"kind": "Cold"}}, "overrides": {"Bulb": {"position": [0, 2]}}}]})");
    const auto lamps = room->GetComponentsInChildren<Lamp>();
    ASSERT_EQ(lamps.size(), 2u);
    EXPECT_EQ(std::tie(lamps[0]->watts, lamps[0]->kind, lamps[0]->label),
              std::tuple(40, Lamp::Kind::Warm, "a plain lamp"));
    EXPECT_EQ(std::tie(lamps[1]->watts, lamps[1]->kind, lamps[1]->label),
              std::tuple(100, Lamp::Kind::Cold, "a bright lamp"));
    // The handle must lead into the second copy, through Bright, and not to the first lamp's bulb.
    EXPECT_EQ(lamps[1]->bulb->gameObject().Path(), "Object/Bright/Arm/Bulb");
    EXPECT_EQ(lamps[1]->bulb->position().y, 2.0f);

    lamps[1]->bulb->gameObject().FindHandler("OnOffBtn")();
    EXPECT_EQ(lamps[1]->watts, 0);
}

TEST_F(Content, AFaultNamesTheFileAndThePlaceAndLeavesNothingBehind) {
    struct Case {
        const char *json, *message;
    };
    for (const auto& [json, message] :
         {Case{R"({"components": {"Lamp": {"wats": 1}}})", "test.json: components.Lamp has no field \"wats\""},
          {R"({"children": [{}, {"components": {"Lamp": {"watts": 1.5}}}]})",
           "children[1].components.Lamp.watts is 1.5"},
          {R"({"components": {"Lamp": {"kind": "Hot"}}})", "kind is \"Hot\"; it must be one of: Cold, Warm"},
          {R"({"components": {"Lamp": {"bulb": "Gone"}}})", "bulb names the object \"Gone\", which is not there"},
          {R"({"components": {"Lump": {}}})", "components.Lump is not a registered component type"},
          {R"({"template": "Lamps/Desk", "with": {"watts": "many"}})", "test.json: with.watts is \"many\""},
          {R"({"template": "Lamps/Endless"})", "Lamps/Endless.json: template names the asset"},
          {R"({"template": "../content/Layers"})", "missing or malformed"},
          {"{\n\"name\": }", "test.json: parse error at line 2"}}) {
        // A fault may be thrown or may be logged with an empty result. Both end up in these lines,
        // so one check covers either way.
        LogCapture log;
        try {
            EXPECT_FALSE(TestEngine::Build(json)) << json;
        } catch (const ContentError& error) {
            log.lines.emplace_back(error.what());
        }
        EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr(message)));
        EXPECT_FALSE(FindObjectOfType<Lamp>(true));
    }
}

TEST_F(Content, AMissingAssetIsAbsentAndAnUnusedOneIsReleased) {
    const LogCapture log;
    EXPECT_FALSE(Assets::Load<Template>("Lamps/Floor"));
    EXPECT_TRUE(log.warnings.empty());

    auto held = Assets::Load<Template>("Lamps/Desk");
    // A weak pointer does not keep the asset, so it can show that the second release, after the
    // reset of held, freed it.
    const std::weak_ptr watched = held;
    Assets::ReleaseUnused();
    EXPECT_EQ(Assets::Load<Template>("Lamps/Desk"), held);
    held.reset();
    Assets::ReleaseUnused();
    EXPECT_TRUE(watched.expired());
}
