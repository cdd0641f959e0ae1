/*
 * Draws scenes offscreen and reads single pixels back to check what a player would see. The
 * fixture owns the window, the graphics and the engine, and adds cameras and plain coloured
 * squares. Reading a pixel first runs a frame, so a change made just before shows up in it, but
 * time also moves on. World points are projected through the main camera to find the pixel to
 * read. Objects and render settings persist between reads, which is why some tests clear them by
 * hand before the next case.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/resources/RenderTexture.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/loading/Scenes.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/touch/TouchArea.h"
#include "platform/device/Window.h"
#include "support/CanvasPixel.h"
#include "support/Recording.h"
#include "support/TestEngine.h"

namespace {

constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};

// The largest difference among red, green and blue decides; alpha is not compared. The failure
// text carries the actual colour, since the expected one stands in the test.
testing::AssertionResult Looks(Color actual, Color expected, float tolerance = 0.1f) {
    const Color off = actual - expected;
    if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.r << ", " << actual.g << ", " << actual.b << ")";
}

struct Drawing : testing::Test {
    // Runs after window, graphics and engine have been made, so this is the size in effect when a
    // test begins.
    Drawing() {
        Screen::width = 320;
        Screen::height = 180;
    }

    /// By fractions of the screen, in the next frame.
    Color PixelAt(float x, float y) {
        // The frame comes first, so that the picture holds what the test has just changed.
        engine.RunFrames(1);
        return graphics.ReadScreen()->GetPixel(Math::ToInt(x * Screen::width), Math::ToInt(y * Screen::height));
    }

    Color PixelOf(Vector3 world) {
        // The point is projected before PixelAt runs its frame, so it follows the camera and the
        // object as they are now.
        const Vector3 point = Camera::Main()->WorldToViewportPoint(world);
        return PixelAt(point.x, point.y);
    }

    /// At the origin, looking along +z at a black background.
    static Handle<Camera> AddCamera() {
        return TestEngine::Build(R"({"components": {"Camera": {"isMain": true}}})")->GetComponent<Camera>();
    }

    /// A unit square that faces the camera.
    static Handle<MeshRenderer> AddCard(Vector3 position, Color color) {
        const auto card = TestEngine::Build(R"({"components": {"MeshRenderer":
            {"shape": "Quad", "material": {"shader": "Unlit"}}}})")
                              ->GetComponent<MeshRenderer>();
        card->transform().SetPosition(position);
        // The card gets a material of its own, so that its colour does not spread to other cards.
        card->OwnMaterial().baseColor = color;
        return card;
    }

    // Built in this order and torn down in reverse, so the engine ends before the graphics and the
    // window.
    Window window{{.offscreen = true}};
    Graphics graphics{Graphics::Output::Offscreen};
    TestEngine engine{{.sound = Engine::Sound::Loopback}};
};

}  // namespace

TEST_F(Drawing, ASceneMadeOfDataAloneIsSeenTappedAndHeard) {
    const LogCapture log;
    Scenes::LoadAsync("Showcase");
    engine.RunSeconds(2.0f);

    const Color sunlit = PixelOf({-6, 0, -3});
    EXPECT_TRUE(Looks(sunlit, {0.5f, 0.5f, 0.5f})) << "lit ground shows its own colour";
    // Shadow is judged against the sunlit spot, as less than three quarters of its red, and not by
    // a fixed brightness.
    const auto inShadow = [&](Vector3 spot) { return PixelOf(spot).r < 0.75f * sunlit.r; };
    EXPECT_TRUE(inShadow({-6, 0, 3})) << "of the static cube";
    EXPECT_TRUE(Looks(PixelOf({1.5f, 0, 0}), RED));
    EXPECT_TRUE(inShadow({1.5f, 0, 2})) << "of the arm";
    EXPECT_FALSE(inShadow({-1.5f, 0, 2}));
    EXPECT_NEAR(GameObject::Find("Crate")->transform().position().y, 0.5f, 0.05f);
    EXPECT_TRUE(Looks(PixelOf({6, 0, 0}), BLUE));
    EXPECT_TRUE(Looks(PixelOf({6, 0, 4}), GREEN));

    const Handle<GameObject> button = GameObject::Find("Go");
    const Vector2 pixel = PixelUnder({0, -600});
    EXPECT_TRUE(Looks(PixelAt(0.5f, pixel.y / Screen::size().y), {1, 0, 1}));
    // The click is wired up here, so the swing, and the sound checked below, can only follow from
    // the tap.
    button->GetComponent<TouchArea>()->OnClick.Subscribe(
        [] { GameObject::Find("Signal")->GetComponent<Animation>()->Play("swing"); });
    // Silence before the tap, so the pitch found later cannot come from the scene's start.
    EXPECT_EQ(Recording().Peak(), 0.0f);
    Input::Feed::TouchDown(0, pixel);
    // The finger stays down for two frames before it is lifted.
    engine.RunFrames(2);
    Input::Feed::TouchUp(0, pixel);
    engine.RunSeconds(0.7f);

    EXPECT_EQ(Recording().Pitch(300, 500), 400);
    // The red arm has swung from x = 1.5 to −1.5 and has taken its shadow along.
    EXPECT_TRUE(Looks(PixelOf({-1.5f, 0, 0}), RED));
    EXPECT_TRUE(inShadow({-1.5f, 0, 2}));
    EXPECT_FALSE(inShadow({1.5f, 0, 2}));
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(Drawing, MirrorsKeepTheFrontOfAFaceInFront) {
    const auto camera = AddCamera();
    const auto card = AddCard({1, 0, 3}, RED);
    EXPECT_TRUE(Looks(PixelAt(0.66f, 0.5f), RED));
    // A static card may be drawn as part of a batch, so it is tried both ways.
    for (const bool isStatic : {false, true}) {
        card->gameObject().isStatic = isStatic;
        // A negative scale reverses the winding of the corners. Unless the culling takes this into
        // account, the face would vanish.
        card->transform().SetLocalScale({-1, 1, 1});
        EXPECT_TRUE(Looks(PixelAt(0.66f, 0.5f), RED)) << isStatic;
    }
    camera->mirrored = true;
    // The mirrored picture moves the card from 0.66 to 1 − 0.66 = 0.34 and reverses the winding
    // once more.
    EXPECT_TRUE(Looks(PixelAt(0.34f, 0.5f), RED));
    card->transform().SetLocalEulerAngles({0, 180, 0});
    // Turned round, the card shows its back, which must stay hidden; otherwise the checks above
    // would pass with no culling at all.
    EXPECT_TRUE(Looks(PixelAt(0.34f, 0.5f), Color::BLACK));
}

TEST_F(Drawing, StaticObjectsShareADrawCallYetFollowChanges) {
    AddCamera();
    const auto first = AddCard({0, 0, 5}, RED);
    first->gameObject().isStatic = true;
    for (int i = 1; i < 20; ++i) {
        const auto card = AddCard({0, 0, 5.0f + i}, RED);
        // AddCard gave this card its own material. Sharing the first one's lets the twenty be
        // drawn with one call.
        card->material = first->material;
        card->gameObject().isStatic = true;
    }
    // A card behind the camera, with a material that is not shared. It accounts for the second
    // draw call in the first frame.
    AddCard({0, 0, -5}, BLUE);
    engine.RunFrames(1);
    EXPECT_EQ(graphics.stats().drawCalls, 2) << "a newcomer is drawn once wherever it is";
    engine.RunFrames(1);
    EXPECT_EQ(graphics.stats().drawCalls, 1) << "and then what is behind the camera costs nothing";

    for (int step = 1; step <= 6; ++step) {
        // The card jumps between x = 2 and x = −2, beside the others, so a batch that kept its old
        // place would leave the pixel black. The sixth step ends at −2, the spot checked after its
        // destruction.
        first->transform().SetPosition({step % 2 ? 2.0f : -2.0f, 0, 5});
        EXPECT_TRUE(Looks(PixelOf(first->transform().position()), RED)) << step;
    }
    // It expires once nothing holds the material any longer: no card, and no batch either.
    const std::weak_ptr<const Material> lastScenes = first->material;
    first->gameObject().DestroyImmediate();
    EXPECT_TRUE(Looks(PixelOf({-2, 0, 5}), Color::BLACK));

    // The next scene is built in a room that the last one's batches no longer take.
    bool heldWhileBuilding = true;
    // The answer is taken at the moment the new scene reports itself loaded; checking after the
    // frame would be too late to tell when the old batches were let go.
    Scenes::OnLoaded.Subscribe([&](const std::string&) { heldWhileBuilding = !lastScenes.expired(); });
    Scenes::LoadAsync("Showcase");
    engine.RunFrames(1);
    EXPECT_FALSE(heldWhileBuilding);
}

TEST_F(Drawing, WhatIsSeenThroughBlendsFromBackToFrontAndFogThickensWithDepth) {
    AddCamera();
    // The near red card is added first, so drawing in the order of creation would give the wrong
    // mix. From back to front, green over black is 0.5, and red over that gives 0.5 red and 0.25
    // green.
    for (const auto& [depth, color] : {std::pair{2.0f, RED}, {4.0f, GREEN}})
        AddCard({0, 0, depth}, color.WithAlpha(0.5f))->OwnMaterial().blend = Material::Blend::Transparent;
    EXPECT_TRUE(Looks(PixelAt(0.5f, 0.5f), {0.5f, 0.25f, 0}, 0.02f));

    AddCard({5, 0, 10}, RED);
    RenderSettings::Current() = {.fog = true, .fogColor = BLUE, .fogDensity = 0.05f};
    // The default mode squares density times depth: (0.05 × 10)² = 0.25. The depth of 10 counts
    // and not the distance to the eye of about 11.2, which would miss the tolerance.
    EXPECT_TRUE(Looks(PixelOf({5, 0, 10}), Math::Lerp(BLUE, RED, std::exp(-0.25f)), 0.02f));
    RenderSettings::Current().fogMode = FogMode::Exponential;
    // This mode leaves the product unsquared, so the same card keeps exp(−0.5) of its colour and
    // looks paler in the fog.
    EXPECT_TRUE(Looks(PixelOf({5, 0, 10}), Math::Lerp(BLUE, RED, std::exp(-0.5f)), 0.02f));
}

TEST_F(Drawing, SnowSettlesOnWhatFacesTheSkyWhereTheMaterialHoldsIt) {
    AddCamera();
    const auto red = std::make_shared<Texture>(1, 1);
    red->Fill(RED);
    const struct {
        // Snow shows where a surface both lies flat and holds it, with a texture or without one.
        bool lying, holdsSnow, textured, whitened;
    } cases[] = {{true, true, false, true},
                 {true, true, true, true},
                 {false, true, false, false},
                 {true, false, false, false},
                 {true, false, true, false}};
    for (const auto& [lying, holdsSnow, textured, whitened] : cases) {
        SCOPED_TRACE(testing::Message() << "lying " << lying << ", holds snow " << holdsSnow << ", textured "
                                        << textured);
        const auto card = TestEngine::Build(R"({"components": {"MeshRenderer": {"shape": "Quad", "material": {}}}})")
                              ->GetComponent<MeshRenderer>();
        // Flat under the eye, facing the sky, or upright ahead, facing the camera.
        card->transform().SetPosition(lying ? Vector3{0, -0.5f, 1.5f} : Vector3{0, 0, 2});
        card->transform().SetEulerAngles({lying ? 90.0f : 0.0f, 0, 0});
        Material& material = card->OwnMaterial();
        material.baseColor = Color::WHITE;
        // The same card in white and under the same light shows what full snow should look like in
        // this pose.
        const Color white = PixelOf(card->transform().position());
        material.baseColor = textured ? Color::WHITE : RED;
        material.baseMap = textured ? red : nullptr;
        material.holdsSnow = holdsSnow;
        const Color bare = PixelOf(card->transform().position());
        // Bare and white must lie well apart, or the comparison below could not tell them from
        // each other.
        EXPECT_LT(bare.g, 0.5f * white.g);

        RenderSettings::Current().snowCover = 1.0f;
        // Where no snow may settle the tolerance is much tighter, because the pixel should not
        // change at all.
        EXPECT_TRUE(Looks(PixelOf(card->transform().position()), whitened ? white : bare, whitened ? 0.08f : 0.01f));
        RenderSettings::Current().snowCover = 0.0f;
        card->gameObject().DestroyImmediate();
    }
}

TEST_F(Drawing, GlossMirrorsWhatAProbeSawUntilTheProbeGoes) {
    AddCamera();
    const auto metal = AddCard({0, -0.5f, 1.5f}, Color::WHITE);
    metal->transform().SetEulerAngles({90, 0, 0});
    metal->OwnMaterial().shader = Material::Shader::Lit;
    // Full gloss and metal make the card show its surroundings, so a change in them can be read
    // from its pixel.
    metal->OwnMaterial().gloss = metal->OwnMaterial().metallic = 1.0f;
    const Color underTheSky = PixelOf(metal->transform().position());

    // High above it, a red wall fills the upper half of one side of the probe's view.
    const auto probe = GameObject::Create("Probe")->AddComponent<ReflectionProbe>();
    probe->transform().SetPosition({0, 50, 0});
    // Four metres high around y = 52, the wall begins at 50, level with the probe, so nothing red
    // lies below it.
    AddCard({0, 52, 1}, RED)->transform().SetLocalScale({2, 4, 1});
    probe->RenderProbe();
    // A quarter of red above and none below: the wall fills one of four sides, and of that just
    // the upper half.
    EXPECT_TRUE(Looks(RenderSettings::Current().surroundings.value().above, RED * 0.25f, 0.02f));
    EXPECT_TRUE(Looks(RenderSettings::Current().surroundings.value().below, Color::BLACK, 0.02f));
    const Color mirrored = PixelOf(metal->transform().position());
    EXPECT_GT(mirrored.r, mirrored.b + 0.1f);

    probe->gameObject().DestroyImmediate();
    // With the probe gone the metal must look as it did before, so its surroundings may not linger
    // in the settings.
    EXPECT_TRUE(Looks(PixelOf(metal->transform().position()), underTheSky, 0.01f));
}

TEST_F(Drawing, CamerasDrawTheirOwnLayersIntoViewportsAndTextures) {
    for (const bool antialiased : {false, true}) {
        const auto main = AddCamera(), inset = AddCamera(), filming = AddCamera();
        // The main camera leaves out the green card on layer 1, so green can reach the screen just
        // through the film or the inset.
        main->cullingMask = LayerMask::Only(0);
        inset->cullingMask = filming->cullingMask = LayerMask::Only(1);
        main->alwaysAntialias = inset->alwaysAntialias = filming->alwaysAntialias = antialiased;
        // The greater depth puts the inset over the main camera's picture.
        inset->depth = 1;
        inset->rect = {0.75f, 0.75f, 0.25f, 0.25f};
        inset->backgroundColor = filming->backgroundColor = BLUE;
        filming->targetTexture = std::make_shared<RenderTexture>(32, 32);
        // Switched off, this camera takes no part in the frames; its texture is filled by the
        // explicit Render call below.
        filming->SetEnabled(false);
        // The card's lower edge lies at 0.5 − 0.5 = 0, level with the eye, so the upper half of
        // the view is green and the lower half blue.
        AddCard({0, 0.5f, 1}, GREEN)->gameObject().layer = 1;
        AddCard({0, 0, 2}, Color::WHITE)->OwnMaterial().baseMap = filming->targetTexture;
        filming->Render();

        EXPECT_TRUE(Looks(PixelOf({0, 0.25f, 2}), GREEN)) << "the film is the right way up";
        EXPECT_TRUE(Looks(PixelOf({0, -0.25f, 2}), BLUE));
        EXPECT_TRUE(Looks(PixelAt(0.875f, 0.92f), GREEN));
        EXPECT_TRUE(Looks(PixelAt(0.875f, 0.8f), BLUE));
        // The inset begins at 0.75 of the height, so just below it the main camera's black
        // background shows.
        EXPECT_TRUE(Looks(PixelAt(0.875f, 0.7f), Color::BLACK));
        // Clears away the cameras and cards, so that the second round starts without them.
        Scenes::LoadAsync("Empty");
        engine.RunFrames(1);
    }
}

TEST_F(Drawing, ACanvasPhotographsPartOfItselfAsItWouldPaintIt) {
    const auto ui = TestEngine::Build(R"({"children": [
        {"name": "Camera", "position": [0, 0, -10],
         "components": {"Camera": {"orthographic": true, "orthographicSize": 1, "farClipPlane": 20}}},
        {"name": "Canvas", "components": {"Canvas": {"camera": "Camera"}}, "children": [
            {"name": "Part", "children": [
                {"position": [-400, 0], "components": {"Sprite": {"fit": "Solid", "size": [200, 200], "color": "#FF0000"}}},
                {"name": "Moving", "position": [0, 0],
                 "components": {"Sprite": {"fit": "Solid", "size": [200, 200], "color": "#00FF00"}}}]},
            {"name": "Else", "position": [400, 0],
             "components": {"Sprite": {"fit": "Solid", "size": [200, 200], "color": "#0000FF"}}}]}]})");
    const Handle<Canvas> canvas = ui->transform().Find("Canvas")->gameObject().GetComponent<Canvas>();
    const Transform& part = *ui->transform().Find("Canvas/Part");
    engine.RunFrames(1);
    // The second argument names what to leave out of the picture, although it belongs to the part.
    const std::shared_ptr<RenderTexture> picture =
        canvas->Photograph(part.gameObject(), std::array<const Transform*, 1>{part.Find("Moving").get()});
    ASSERT_TRUE(picture);

    // Shown in place of everything else, the picture has only the part in it, where the part was.
    for (Transform* child : canvas->transform().children()) child->gameObject().SetActive(false);
    const Handle<GameObject> still = GameObject::Create("Still", &canvas->transform());
    const auto sprite = still->AddComponent<Sprite>();
    sprite->image = picture;
    // Stretched over the whole canvas, the picture puts each thing back where it was, so the same
    // canvas positions can be read.
    sprite->size = Canvas::Size();
    const auto pixelOf = [&](float x) { return PixelAt(PixelUnder({x, 0}).x / Screen::size().x, 0.5f); };
    EXPECT_TRUE(Looks(pixelOf(-400), RED));
    EXPECT_TRUE(Looks(pixelOf(0), Color::BLACK)) << "what was left out";
    EXPECT_TRUE(Looks(pixelOf(400), Color::BLACK)) << "what lies outside the part";
}
