/*
 * Checks where things land on the maps and in the name tags over the karts. The map tests build a
 * rectangular circuit of known size, so that mesh sizes, picture sizes and single pixels can be
 * worked out by hand. The later tests enter a real race: one compares the markers on the map with
 * the racers on the ground, and the name tag tests put boxes around the player's kart and look at
 * the tags that follow them.
 */
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/resources/Mesh.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/loading/Template.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/canvas/Canvas.h"
#include "karts/VehicleRaceLogic.h"
#include "karts/dynamics/VehicleBase.h"
#include "support/Near.h"
#include "support/RaceGame.h"
#include "support/TestEngine.h"
#include "track/TrackSpline.h"
#include "ui/hud/tags/MarkerManager.h"
#include "ui/hud/tags/MarkerUI.h"
#include "ui/minimap/MiniMap.h"
#include "ui/minimap/MiniMapHUD.h"

namespace {

/// From x = -100 eastwards, with square corners.
TrackSpline Rectangle(float width, float length) {
    TrackSpline spline;
    for (const Vector3 corner : {Vector3{}, {width, 0, 0}, {width, 0, length}, {0, 0, length}}) {
        // Shifted 100 metres to the west, so the circuit is not centred on the origin and a map
        // that fails to centre it is noticed.
        spline.nodes.push_back({.pos = corner - Vector3::RIGHT * 100.0f});
    }
    // Each tangent is a third of its edge, at which a cubic Bézier runs straight and at an even
    // pace. The remainder by 4 joins the last corner to the first.
    for (int i = 0; i < 4; ++i) {
        spline.nodes[i].outTangent = (spline.nodes[(i + 1) % 4].pos - spline.nodes[i].pos) / 3.0f;
        spline.nodes[(i + 1) % 4].inTangent = -spline.nodes[i].outTangent;
    }
    return spline;
}

// A size of 9 is half the height of the view, which is therefore 18 units high.
Handle<Camera> OrthographicCamera() {
    return TestEngine::Build(R"({"components": {"Camera": {"orthographic": true, "orthographicSize": 9}}})")
        ->GetComponent<Camera>();
}

Handle<MiniMap> LoadingMiniMap() {
    return Instantiate("UI/Hud/LoadingMiniMap")->GetComponentInChildren<MiniMap>();
}

// The width limits the first circuit, at 16 units, and the height the second, at 9. Both go
// through the same map object, so the second call also has to replace what the first one made.
TEST(MiniMap, FitsWideAndTallCircuitsAroundTheOrigin) {
    TestEngine engine;
    const auto camera = OrthographicCamera();
    const auto map = LoadingMiniMap();
    map->renderToTexture = false;
    map->screenWidth = map->screenHeight = 1.0f;
    map->maxAspect = 2.0f;

    map->GenerateFromSpline(Rectangle(400.0f, 100.0f), *camera, *camera);
    EXPECT_NEAR(map->GetComponent<MeshRenderer>()->bounds().size().x, 16.0f, 0.01f);

    map->GenerateFromSpline(Rectangle(100.0f, 400.0f), *camera, *camera);
    const MeshRenderer& ribbon = *map->GetComponent<MeshRenderer>();
    EXPECT_NEAR(ribbon.bounds().size().y, 9.0f, 0.01f);
    EXPECT_TRUE(Near(ribbon.bounds().center(), Vector3::ZERO, 0.01f));
    // Both edges at every 0.05 of the four nodes' spline time, and at its very end.
    EXPECT_EQ(ribbon.mesh->vertices.size(), 2u * 81u);
    // Still one child after two calls, so generating again does not pile up children.
    EXPECT_EQ(map->transform().children().size(), 1u);
}

// The picture has to hold the whole ribbon yet use less than a third of the screen's pixels.
TEST(MiniMap, PicturesOnlyTheMiddleOfTheScreenThatHoldsTheMap) {
    TestEngine engine;
    const auto camera = OrthographicCamera();
    const auto map = LoadingMiniMap();
    map->screenWidth = map->screenHeight = 0.5f;
    map->GenerateFromSpline(Rectangle(400.0f, 100.0f), *camera, *camera);

    const Sprite& sprite = *map->targetUISprite;
    const Vector2 pixels{static_cast<float>(sprite.image->width()), static_cast<float>(sprite.image->height())};
    const Vector3 ribbon = map->GetComponent<MeshRenderer>()->bounds().size();
    // Metres covered by one row of pixels: on a screen of 720 rows, 18 / 720 = 0.025.
    const float metresAPixel = 2.0f * camera->orthographicSize / Screen::size().y;
    EXPECT_GE(pixels.x * metresAPixel, ribbon.x);
    EXPECT_GE(pixels.y * metresAPixel, ribbon.y);
    EXPECT_LT(pixels.x * pixels.y, Screen::size().x * Screen::size().y / 3.0f);
    // Drawn over the same pixels as a picture of the whole screen would be, so its pixels still fall on the screen's.
    EXPECT_TRUE(
        Near(Vector3{sprite.size.x, sprite.size.y, 0},
             Vector3{Canvas::Size().x * pixels.x / Screen::size().x, Canvas::Size().y * pixels.y / Screen::size().y, 0},
             1e-3f));
    // An even remainder leaves the same whole number of pixels on both sides. An odd one would
    // shift the centred picture by half a pixel and blur it.
    EXPECT_EQ((Screen::width - sprite.image->width()) % 2, 0);
    EXPECT_EQ((Screen::height - sprite.image->height()) % 2, 0);
}

TEST(MiniMapHUD, PaintsTheTrackNorthUpWithinItsPadding) {
    TestEngine engine;
    const auto object = TestEngine::Build(R"({"components": {"Sprite": {}, "MiniMapHUD": {"blurRadius": 0}}})");
    const auto map = object->GetComponent<MiniMapHUD>();
    map->GenerateFromTrack(Rectangle(400.0f, 200.0f));

    const Texture& picture = *object->GetComponent<Sprite>()->image;
    // The rectangle and 20 metres of padding round it, at two pixels a metre.
    EXPECT_EQ(std::pair(picture.width(), picture.height()), std::pair(880, 480));
    // Pixels become metres by halving them and taking off the padding of 20. The first point is
    // the middle of the infield, and (440, 440) lies at 200 metres, on the northern edge. (40, 25)
    // is level with the first corner but 7.5 metres south of it, where only the start line
    // reaches.
    EXPECT_NEAR(picture.GetPixel(440, 240).a, map->backgroundColor.a, 0.01f);
    EXPECT_NEAR(picture.GetPixel(440, 440).a, map->lineColor.a, 0.01f);
    EXPECT_NEAR(picture.GetPixel(40, 25).a, map->startLineColor.a, 0.01f);

    // Held to 480 by 400, the 440 by 240 metres fill its width.
    map->fitSize = {480.0f, 400.0f};
    map->GenerateFromTrack(Rectangle(400.0f, 200.0f));
    const Texture& fitted = *object->GetComponent<Sprite>()->image;
    // The width sets the scale at 480 / 440, which makes the height 240 * 480 / 440 = 261.8,
    // rounded to 262.
    EXPECT_EQ(std::pair(fitted.width(), fitted.height()), std::pair(480, 262));
}

using HudMap = RaceGame;

TEST_F(HudMap, MarksEveryRacerWithThePlayerOnTopUntilTheHudCloses) {
    EnterRace();
    // A reference to the live list, so the last check sees it emptied when the HUD closes.
    const auto& markers = hud().miniMapHUD->transform().children();
    const auto depth = [&](int gridIndex) { return markers.at(gridIndex)->gameObject().GetComponent<Sprite>()->depth; };
    // The player is at index 3 of the grid and is drawn above the leader, who is drawn above the
    // racer behind.
    EXPECT_GT(depth(3), depth(0));
    EXPECT_GT(depth(0), depth(1));

    // North is up and east is right, so the leader lies the same way from the player on the map as on the ground.
    const auto onMap = [&](int gridIndex) {
        const Vector3 place = markers.at(gridIndex)->localPosition();
        return Vector2{place.x, place.y};
    };
    const auto onGround = [&](int gridIndex) {
        const Vector3 place = race().Racers.at(gridIndex)->RaceLogic()->TrackMarker().pos;
        return Vector2{place.x, place.z};
    };
    // Both directions are normalized, so the scale of the map does not matter. A map that was
    // mirrored or turned would fall well below 0.99.
    EXPECT_GT(Dot((onMap(0) - onMap(3)).Normalized(), (onGround(0) - onGround(3)).Normalized()), 0.99f);
    hud().Close(false);
    EXPECT_TRUE(markers.empty());
}

// Tags are measured from the local player, so the constructor enters the race first and then
// points the manager at the kart that now exists.
class NameTags : public RaceGame {
protected:
    NameTags() {
        EnterRace();
        MarkerManager::LocalPlayer = &kart().transform();
    }

    /// A tag on a box that stands so far ahead of the player.
    Handle<MarkerUI> TagAhead(float metres) { return TagAt(metres, 0.0f); }
    // Distances are along the kart's own axes, and a negative one is behind it or to its left.
    // Each call makes a new box, and the member keeps only the latest, while earlier boxes stay in
    // the scene. The short wait lets the tag take its place before it is looked at.
    Handle<MarkerUI> TagAt(float ahead, float toTheRight) {
        box = TestEngine::Build(R"({"components": {"MeshRenderer": {"shape": "Cube", "material": {}}}})");
        const Transform& from = kart().transform();
        box->transform().SetPosition(from.position() + from.forward() * ahead + from.right() * toTheRight);
        const auto tag =
            MarkerUI::Create(&box->transform(), hud().transform(), "Ada", nullptr, nullptr, Camera::Main());
        game.Wait(0.1f);
        return tag;
    }
    static bool IsShown(const MarkerUI& tag) { return tag.portraitSprite->gameObject().activeInHierarchy(); }

    Handle<GameObject> box;
};

// At 32.5 metres the name is gone and the portrait is smaller and paler, and at 51 metres nothing
// is left. The nearer tag has the greater depth, so it is drawn over the farther one.
TEST_F(NameTags, LoseTheirNamesThenShrinkAndFadeWithDistance) {
    const auto far = TagAhead(32.5f);
    EXPECT_TRUE(IsShown(*far));
    EXPECT_FALSE(Shows("Ada"));
    EXPECT_NEAR(far->transform().localScale().x, 0.75f, 0.01f);
    EXPECT_NEAR(far->panel->alpha(), 0.583f, 0.01f);
    EXPECT_FALSE(IsShown(*TagAhead(51.0f)));

    const auto near = TagAhead(8.0f);
    EXPECT_TRUE(Shows("Ada"));
    EXPECT_GT(near->panel->depth, far->panel->depth);
}

TEST_F(NameTags, StickToTheBottomEdgeForADriverCloseBehind) {
    const auto tag = TagAhead(-30.0f);
    EXPECT_TRUE(IsShown(*tag));
    // The interface reaches from -1 to 1 in height, so this is the bottom edge.
    EXPECT_NEAR(tag->transform().position().y, -1.0f, 0.05f);
    EXPECT_FALSE(IsShown(*TagAhead(-60.0f)));
}

// The box stands level with the kart, 15 metres to one side, on wide, squarer and upright screens.
// Both edges of the portrait have to stay on the screen, not just its centre.
TEST_F(NameTags, KeepTheirPortraitsOnTheScreenAtItsSides) {
    struct Case {
        int width, height;
        float toTheRight;
    };
    for (auto [width, height, toTheRight] :
         {Case{1280, 720, 15.0f}, {1280, 720, -15.0f}, {1280, 1024, 15.0f}, {720, 1280, -15.0f}, {720, 1280, 15.0f}}) {
        Screen::width = width;
        Screen::height = height;
        const auto tag = TagAt(0.0f, toTheRight);
        ASSERT_TRUE(IsShown(*tag)) << width << "x" << height << " at " << toTheRight;
        // The parent's sprite is measured, as it surrounds the portrait.
        const Sprite& portrait = *tag->portraitSprite->transform().parent()->gameObject().GetComponent<Sprite>();
        // The size is local to the widget, so the scale of all its parents is needed to get world
        // units.
        const float halfWidth = portrait.size.x / 2 * portrait.transform().lossyScale().x;
        const float x = portrait.transform().position().x;
        // Half a pixel is allowed for rounding.
        EXPECT_LE(Canvas::WorldToScreen({x + halfWidth, 0}).x, static_cast<float>(width) + 0.5f)
            << width << "x" << height << " at " << toTheRight;
        EXPECT_GE(Canvas::WorldToScreen({x - halfWidth, 0}).x, -0.5f) << width << "x" << height << " at " << toTheRight;
        tag->gameObject().Destroy();
    }
}

TEST_F(NameTags, NeverFollowADestroyedKartOrDriver) {
    const auto behind = TagAhead(-30.0f);
    const auto ahead = TagAhead(8.0f);
    // This is the box of the tag ahead, the last one made. The other box still stands, so its tag
    // can be used to test the loss of the kart.
    box->Destroy();
    game.Wait(0.1f);
    EXPECT_FALSE(IsShown(*ahead));

    kart().gameObject().Destroy();
    game.Wait(0.1f);
    EXPECT_FALSE(IsShown(*behind));
    // Hiding is not enough: following something destroyed must not log a warning either.
    EXPECT_EQ(game.warnings(), 0);
}

TEST_F(NameTags, FloatOverTheHeadsOfOnlineOpponentsExceptDuringAPause) {
    // A player info of the bot's own, so the name given next does not rename the player. It has to
    // be in place before the markers are set up.
    bot(1).Playerinfo = std::make_shared<PlayerInfo>(profile());
    bot(1).Playerinfo->name = "Grace";
    hud().SetupMarkers(race().Racers);
    game.WaitForText("Grace", 0.2f);
    race().Pause();
    EXPECT_FALSE(Shows("Grace"));
}

}  // namespace
