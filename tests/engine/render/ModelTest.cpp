/*
 * Loads a small model and checks the object tree built from it, then checks pictures and the
 * camera's view. Tests that need the scene start a TestEngine first, build objects from an asset
 * path or inline JSON, and read components back. Notices from renderers come only while frames
 * run, so the camera test moves its cube, runs one frame and then counts.
 */
#include "engine/render/resources/Model.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/loading/Template.h"
#include "playtest/TemporaryFolder.h"
#include "support/Near.h"
#include "support/TestEngine.h"

TEST(Model, StandsInTheGamesSpaceWithItsFacesOutwards) {
    const TestEngine engine;
    const Handle<GameObject> signal = Instantiate("Models/Signal");
    const Handle<Transform> marker = signal->transform().Find("marker");
    EXPECT_TRUE(Near(marker->position(), {1, 2, 3}));
    EXPECT_TRUE(Near(marker->forward(), Vector3::RIGHT));

    const Mesh& post = *signal->GetComponentInChildren<MeshRenderer>()->mesh;
    Mesh rewound = post;
    // Recalculated normals follow the order of each triangle's corners, so agreeing with the
    // stored ones shows that the winding matches. The dot product then shows that both point away
    // from the middle, as two wrongs could also agree.
    rewound.RecalculateNormals();
    for (std::size_t i = 0; i < post.vertices.size(); ++i) {
        EXPECT_TRUE(Near(rewound.normals[i], post.normals[i]));
        EXPECT_GT(Dot(post.normals[i], post.vertices[i] - post.bounds().center()), 0.0f);
    }
}

TEST(Model, ContentCanChangeTheComponentsThatItBrings) {
    const TestEngine engine;
    const auto signal = TestEngine::Build(R"({"model": "Models/Signal", "static": true,
        "overrides": {"post": {"components": {"MeshRenderer": {"castShadows": false}}}}})");
    const auto renderers = signal->GetComponentsInChildren<MeshRenderer>();
    ASSERT_EQ(renderers.size(), 1u);
    EXPECT_FALSE(renderers[0]->castShadows);
    EXPECT_TRUE(renderers[0]->gameObject().isStatic);
}

TEST(Model, ADamagedFileIsRefusedOrLoadedButNeverCrashes) {
    const TestEngine engine;
    const std::string sound = Assets::Locate("Models/Signal", Model::EXTENSIONS)->ReadBytes();
    EXPECT_ANY_THROW((void)Model::FromGlb(sound.substr(0, sound.size() / 2)));
    // Each digit of its description in turn: indices, offsets and counts.
    for (std::size_t i = sound.find('{'); i < sound.find("BIN"); ++i) {
        // A 9 is skipped because replacing it would leave the file as it was. One digit for
        // another keeps the length, so the binary part stays where it is and only the
        // description's meaning changes.
        if (sound[i] < '0' || sound[i] > '8') continue;
        std::string damaged = sound;
        damaged[i] = '9';
        try {
            const Handle<GameObject> root = GameObject::Create("Damaged");
            Model::FromGlb(damaged).BuildInto(*root);
        } catch (const std::exception&) {
        }
    }
}

TEST(Texture, SurvivesAPngWithItsBottomRowFirst) {
    Texture texture(2, 3);
    texture.Fill(Color::WHITE);
    texture.SetPixel(1, 0, {1, 0, 0, 0.2f});
    texture.SetPixel(2, 0, Color::BLACK);  // off the picture's right edge, so it must change nothing

    const auto decoded = Texture::Decode(texture.EncodePng());
    EXPECT_EQ(decoded->GetPixel(1, 0), (Color{1, 0, 0, 0.2f}));
    // Written without a bounds check, pixel (2, 0) of a picture two wide would land at index 0 * 2
    // + 2, which is (0, 1). That pixel must still be white.
    EXPECT_EQ(decoded->GetPixel(0, 1), Color::WHITE);
    EXPECT_EQ(Texture::Decode("not a picture"), nullptr);
}

TEST(Texture, ThatIsCutShortNamesItsFileWhenItIsFirstNeeded) {
    const LogCapture log;
    const TemporaryFolder folder;
    Texture whole(64, 64);
    whole.Fill(Color::WHITE);
    const std::string png = whole.EncodePng();
    const AssetFile file{"Signs/Torn", "Signs/Torn.png", folder.path() + "/Torn.png"};
    std::ofstream(file.location, std::ios::binary) << png.substr(0, png.size() / 2);

    const auto torn = Texture::Load(file);
    EXPECT_TRUE(log.warnings.empty()) << "nothing is read before it is needed";
    // This first read of a pixel sets off the decoding, so the warning can only be looked for
    // after it.
    EXPECT_EQ(torn->GetPixel(0, 0), Color::CLEAR);
    EXPECT_TRUE(log.Contains("Signs/Torn.png is damaged")) << (log.lines.empty() ? "" : log.lines.back());
}

TEST(Camera, TellsARendererThatItIsInViewEvenWhenNothingIsDrawn) {
    TestEngine engine;
    const auto camera = TestEngine::Build(R"({"rotation": [0, 90, 0], "components": {"Camera": {"fieldOfView": 90}}})")
                            ->GetComponent<Camera>();
    // Turned by 90 degrees the camera looks along +x, so the point is 10 deep, 10 to the right and
    // 5 up. At that depth half the view's height is 10, which puts it 360 pixels right of the
    // centre and 180 above it on a 1280 by 720 screen.
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({10, 5, -10}), {1000, 540, 10}, 0.01f));

    const auto cube = TestEngine::Build(R"({"components": {"MeshRenderer": {"shape": "Cube"}}})");
    int notices = 0;
    cube->GetComponent<Renderer>()->onWillRender().Subscribe([&](const Camera&) { ++notices; });
    for (const auto& [x, y, seen] :
         {std::tuple{10.0f, 0.0f, 1}, {-10, 0, 0}, {10, 10.4f, 1}, {10, 12, 0}, {1002, 0, 0}}) {
        cube->transform().SetPosition({x, y, 0});
        engine.RunFrames(1);
        EXPECT_EQ(std::exchange(notices, 0), seen) << x << ", " << y;
    }
    // Back where it was seen before, so that only the layer can explain the silence.
    cube->transform().SetPosition({10, 0, 0});
    cube->layer = Layers::UI;
    camera->cullingMask = LayerMask::Only(Layers::DEFAULT);
    engine.RunFrames(1);
    EXPECT_EQ(notices, 0) << "a camera that does not see the layer does not see the renderer";
}
