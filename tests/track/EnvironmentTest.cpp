/*
 * Checks what surrounds the track: the flat infield or the terrain, the horizon, the sky with its
 * light and snow, and the weather that follows a kart. Ground tests either run the full generation
 * over the fixture's oval or drive a level Heightfield by hand to watch a single step. Sky tests
 * apply RenderOptions and read the outcome from the global RenderSettings, where one look must
 * fully replace another. Weather tests move a kart and run frames, as the effect takes its speed
 * from how the kart moves.
 */
#include "track/environment/Environment.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "OnOval.h"
#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Light.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/passes/SkyDome.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/resources/Texture.h"
#include "track/environment/Heightfield.h"
#include "track/environment/RenderOptions.h"
#include "track/environment/WeatherEffect.h"
#include "track/meshes/TrackMesh.h"

namespace {

class Ground : public OnOval {
protected:
    // The road mesh comes before its skirt, the same order that CircuitCheck demands of a track's
    // components, and the environment's own ground comes last. Changes to the nodes or the
    // environment must be made before the call.
    void Generate() {
        track.GetComponent<TrackMesh>()->OnGenerateMesh(&environment);
        track.GetComponent<TrackEdgeSkirt>()->OnGenerateMesh(&environment);
        environment.OnGenerateMesh();
    }

    // Counts components by the name of their object, so an object found with two of them would
    // count twice.
    static int CountNamed(std::string_view name) {
        return std::ranges::count(FindObjectsOfType<Component>(), name,
                                  [](const auto& component) { return component->gameObject().name; });
    }

    // Ground at height 0 that no road has shaped, so that a test sees just the heights it draws
    // itself.
    static Handle<Heightfield> LevelTerrain() {
        const auto terrain = GameObject::Create("Level")->AddComponent<Heightfield>();
        terrain->ClearHeightMapToHeight(0.0f);
        return terrain;
    }

    Environment environment;
};

using Sky = Ground;
using Weather = OnOval;

}  // namespace

TEST_F(Ground, TheHorizonsLastColumnClosesItsSeam) {
    // Each column has a lower and an upper vertex, so 32 segments with 33 columns give 66
    // vertices. Eight segments make ten columns, one more than the seam alone would need.
    for (const auto& [segments, columns] : {std::pair{32, 33u}, {10, 11u}, {8, 10u}}) {
        const auto mesh = Environment::GenerateBackgroundCylinder(240, 125, 14.26f, segments, 0.8f);
        EXPECT_EQ(mesh->vertices.size(), 2 * columns);
        // Index 2 * segments is the lower vertex of the column that closes the circle, back at z =
        // 240, the radius. Its height is 14.26 less half of the 125 m: 14.26 - 62.5 = -48.24.
        EXPECT_TRUE(Near(mesh->vertices[2 * segments], {0, -48.24f, 240}, 0.01f));
        EXPECT_LT(mesh->normals[0].z, 0.0f) << "seen from inside";
    }
}

TEST_F(Ground, AFlatInfieldLiesUnderTheLowestEdge) {
    environment.useHeightMap = false;
    Generate();
    // The second run has to replace what the first one made. The counts below would be 2 if it
    // added to it.
    Generate();

    EXPECT_EQ(std::tuple(CountNamed("Infield"), CountNamed("BackgroundCylinder"), CountNamed("Heightfield")),
              std::tuple(1, 1, 0));
    const Mesh& disc = *GameObject::Find("Infield")->GetComponent<MeshRenderer>()->mesh;
    EXPECT_EQ(disc.vertices[0].y, -0.5f);
    EXPECT_TRUE(Near(disc.normals[1], Vector3::UP));
    // The x and z pass through unchanged, while the y that is asked with is ignored and replaced.
    EXPECT_EQ(environment.GetInfieldHeightAtWorldPos({3, 7, 9}), (Vector3{3, -4, 9}));
}

TEST_F(Ground, TheTerrainFollowsTheRoadAndEasesToItsMeanHeight) {
    for (int node = 3; node <= 7; ++node) centre.nodes[node].pos.y = 8.0f;
    Generate();

    // The ground lies 0.15 m under the road: -0.15 beside the nodes at 0 and 7.85 beside those at
    // 8. Further out it settles at the mean of the ten nodes, 5 * 8 / 10 = 4, less the same 0.15.
    // The last point is beyond the edge of the terrain and still gets the mean.
    for (const auto& [x, height] : {std::pair{-12.0f, -0.15f}, {112.0f, 7.85f}, {-200.0f, 3.85f}, {-900.0f, 3.85f}}) {
        EXPECT_NEAR(environment.GetInfieldHeightAtWorldPos({x, 0, 0}).y, height, 0.02f) << x;
    }
    // The terrain reaches from -256 to 256 on both axes, so x = 256 maps to 1 and z = -256 to 0.
    EXPECT_EQ(environment.GetInfieldUVAtWorldPos({256, 0, -256}), (Vector2{1, 0}));
    const auto terrain = FindObjectOfType<Heightfield>();
    EXPECT_NE(terrain->GetTerrainCutMaskAtWorldPos({0, 0, 50}), 0.0f);
    EXPECT_EQ(terrain->GetTerrainCutMaskAtWorldPos({5, 0, 50}), 0.0f);
}

TEST_F(Ground, LevelCellsMergeAndEmptyPatchesAreLeftOut) {
    const auto terrain = LevelTerrain();
    terrain->GenerateCustomTerrain(environment);
    EXPECT_EQ(CountNamed("TerrainPatch"), 41);

    // Meshes the same square again on each call, so it reflects the heights as they are at that
    // moment.
    const auto counts = [&] {
        const auto mesh = terrain->GenerateTerrainPatchNoCull({-16, 0, -16}, {64, 0, 64}, {}, 245.0f);
        return std::pair<int, int>(mesh->triangles.size() / 3, mesh->vertices.size());
    };
    EXPECT_EQ(counts(), std::pair(32, 34));
    // A steady slope along x, which leaves no cell level. Although it is a plane, nothing merges:
    // the square keeps 16 by 16 cells, which is 512 triangles on 17 by 17 = 289 vertices.
    for (std::size_t cell = 0; cell < terrain->heights.size(); ++cell)
        terrain->heights[cell] = static_cast<float>(cell % 512) / 512;
    EXPECT_EQ(counts(), std::pair(512, 289));
}

TEST_F(Ground, APatchSeenFromAfarTakesFewerTrianglesYetMeetsItsNeighboursAsBefore) {
    const auto terrain = LevelTerrain();
    // A ripple of 2 cm: enough that cells are not level and do not merge in the full mesh, and
    // small enough to be smoothed away from afar.
    for (std::size_t cell = 0; cell < terrain->heights.size(); ++cell)
        terrain->heights[cell] = 0.5f + 0.02f * std::sin(static_cast<float>(cell % 512) * 0.4f);
    const Vector3 min{-16, 0, -16}, max{64, 0, 64};
    const auto mesh = terrain->GenerateTerrainPatchNoCull(min, max, {}, 245.0f);
    const std::vector<Mesh::Simplified>& levels = mesh->simplified();
    ASSERT_FALSE(levels.empty());
    EXPECT_LT(levels.back().triangles.size(), mesh->triangles.size() / 2);

    std::vector<int> outline;
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        const Vector3 at = mesh->vertices[i];
        // Exact comparison works because the vertices on the border lie exactly on the limits of
        // the patch.
        if (at.x == min.x || at.x == max.x || at.z == min.z || at.z == max.z) outline.push_back(static_cast<int>(i));
    }
    // With nothing but the four corners on the border, the check below would prove little.
    ASSERT_GT(outline.size(), 4u);
    for (const Mesh::Simplified& level : levels) {
        const std::set<int> used(level.triangles.begin(), level.triangles.end());
        // Two neighbouring patches may be drawn at different levels. Gaps stay closed between them
        // because each level still uses all the vertices on the border.
        EXPECT_TRUE(std::ranges::all_of(outline, [&](int vertex) { return used.contains(vertex); })) << level.error;
    }
}

TEST_F(Ground, ItemsPinDiscsThatLowerLinesCutThrough) {
    const auto terrain = LevelTerrain();
    terrain->RenderBlobToHeightMapWorldSpace({0, 3, 0}, 4.0f);
    // This disc hangs over the corner of the terrain, and the line along z = 256 below runs past
    // both ends, so drawing has to clip at the edges.
    terrain->RenderBlobToHeightMapWorldSpace({255, 3, 255}, 4.0f);
    // The higher line is drawn second, yet the height at the origin comes out as 1: the lower one
    // wins whatever the order, over the disc at 3 as well.
    for (const float y : {1.0f, 2.0f})
        Heightfield::RenderLineToHeightMapWorldSpace({-9, y, 0}, {9, y, 0}, 2, terrain->heightMask);
    Heightfield::RenderLineToHeightMapWorldSpace({-300, 1, 256}, {300, 1, 256}, 2, terrain->heightMask);
    // Pinned heights must come through the blur unchanged, hence the tight tolerances that follow.
    terrain->BlurHeightMapGaussian(1);

    EXPECT_NEAR(terrain->GetHeightAtWorldPosUsingHeightmap({0, 0, 0}).y, 1.0f, 1e-4f);
    EXPECT_NEAR(terrain->GetHeightAtWorldPosUsingHeightmap({0, 0, -4}).y, 3.0f, 1e-4f);
    EXPECT_LT(terrain->GetHeightAtWorldPosUsingHeightmap({0, 0, 4}).y, 2.9f) << "a disc's last row is not drawn";
}

TEST_F(Sky, ApplyingALookReplacesTheLastOne) {
    RenderOptions().Apply();
    Assets::Load<RenderOptions>("Looks/Park Day")->Apply();
    const RenderOptions look{.skyGradient = {{{0, {1, 0, 0}}, {1, {0, 0, 1}}}},
                             .fog = true,
                             .fogMode = FogMode::Linear,
                             .lightDirection = {90, 0, 0}};
    look.Apply();

    EXPECT_EQ(std::pair(CountNamed("DirectionalLight"), CountNamed("Sky")), std::pair(1, 1));
    EXPECT_TRUE(Near(FindObjectOfType<Light>()->transform().forward(), -Vector3::UP));
    // The look asks for Linear fog and the settings end up with Exponential.
    EXPECT_EQ(RenderSettings::Current().fogMode, FogMode::Exponential);
    // The gradient's key at 0 colours the upper face, and its key at 1 the corner of a side face.
    const auto& faces = RenderSettings::Current().skybox->skyFaces;
    EXPECT_EQ(faces[Material::UpTex]->GetPixel(0, 0), (Color{1, 0, 0}));
    EXPECT_EQ(faces[Material::LeftTex]->GetPixel(0, 0), (Color{0, 0, 1}));
}

TEST_F(Sky, SnowLiesUnderTheLookThatLaysItAndGoesWithTheNext) {
    Assets::Load<RenderOptions>("Looks/Snowy")->Apply();
    EXPECT_GT(RenderSettings::Current().snowCover, 0.5f);
    // Snow cover is a global setting, so a look without snow has to put it back to zero rather
    // than leave it alone.
    Assets::Load<RenderOptions>("Looks/Park Day")->Apply();
    EXPECT_EQ(RenderSettings::Current().snowCover, 0.0f) << "a look that says nothing of snow has none";
}

TEST_F(Sky, ALooksCloudsCoverItsGradientByTheirAlphaAboveTheHorizonAlone) {
    // Opaque white over the quarter of the sky that starts straight ahead, from the horizon to the zenith.
    const auto clouds = std::make_shared<Texture>(4, 2);
    // One column of four is a quarter of the way round, and both rows are filled so that the cloud
    // reaches from bottom to top.
    for (const int y : {0, 1}) clouds->SetPixel(0, y, Color::WHITE);
    const RenderOptions look{.skyGradient = {{{0, {1, 0, 0}}, {1, {0, 0, 1}}}}, .skyClouds = clouds};
    look.Apply();
    const Material& cloudy = *RenderSettings::Current().skybox;
    // A copy that differs in its clouds alone. It gives the colour that the bare gradient has in
    // any direction, so no colours need to be written out here.
    Material clear = cloudy;
    clear.skyClouds = nullptr;

    const struct {
        Vector3 direction;
        bool clouded;
    } cases[] = {{{0, 0.2f, 1}, true}, {{0, 3, 1}, true}, {{0, 0.2f, -1}, false}, {{0, -0.2f, 1}, false}};
    const auto distance = [](Color a, Color b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    };
    for (const auto& [direction, clouded] : cases) {
        SCOPED_TRACE(testing::Message() << direction.x << ", " << direction.y << ", " << direction.z);
        const Vector3 d = direction.Normalized();
        EXPECT_LT(distance(SkyColor(cloudy, d), clouded ? Color::WHITE : SkyColor(clear, d)), 1e-5f);
        // The gradient must itself be far from white, or the line above could not tell cloud from
        // clear sky.
        EXPECT_GT(distance(SkyColor(clear, d), Color::WHITE), 0.1f);
    }
}

TEST_F(Sky, LampsGlowOnlyUnderTheNightLooks) {
    for (const std::string& path : Assets::List<RenderOptions>("Looks")) {
        if (path.starts_with("Looks/Shared")) continue;
        const auto lamp = Instantiate("TrackItems/Scenery/Trackside/Floodlight");
        Assets::Load<RenderOptions>(path)->Apply();
        // The frame lets the lamp respond to the look applied after it was made. A lamp that is
        // off has no material on its glow.
        engine.RunFrames(1);
        const auto glow = lamp->transform().Find("Glow")->gameObject().GetComponent<MeshRenderer>();
        EXPECT_EQ(glow->material != nullptr, path.ends_with("Night")) << path;
    }
}

TEST_F(Weather, AnswersToTheKartsSpeedFromWhereItStarts) {
    engine.framesPerSecond = 50;
    const auto kart = DummyAt({0, 0, -150});
    const auto effect = WeatherEffect::CreateWeatherEffect("Drizzle", kart->transform(), {kart.get(), *kart});
    // The kart stands still but far from the origin. Were its starting place taken for a movement,
    // the speed would not be zero.
    engine.RunFrames(3);
    EXPECT_EQ(effect->speed(), 0.0f);

    // At 50 frames a second, 0.4 m a frame is 20 m/s. The 200 frames last 4 s, which gives
    // smoothed values time to settle.
    for (int step = 0; step < 200; ++step) {
        kart->MoveTo(kart->Position() + Vector3::FORWARD * 0.4f);
        engine.RunFrames(1);
    }
    EXPECT_NEAR(effect->globalEmitter->emissionRate, 30.0f - 10.0f, 0.1f);
    EXPECT_EQ(effect->velocityBasedEmitter->emissionRate, 8.0f) << "no more than it was made with";
    const WeatherEffect::WeatherLayer& layer = effect->layers[0];
    // At this speed the layer leans forward by 45 degrees.
    EXPECT_TRUE(Near(layer.model->transform().up(), Vector3{0, 1, 1}.Normalized(), 0.01f));
    EXPECT_TRUE(Near(layer.model->transform().position(), kart->Position()));
    // The texture scrolls, and its offset is wrapped so that it does not grow for as long as the
    // race lasts.
    EXPECT_TRUE(layer.material->textureOffset.y > 0.0f && layer.material->textureOffset.y <= 1.0f);
    // The probe hangs from nothing and is placed at the kart's track marker, whereas the layer's
    // model is at the kart itself.
    EXPECT_FALSE(effect->reflectionProbe->transform().parent());
    EXPECT_TRUE(Near(effect->reflectionProbe->transform().position(), kart->TrackMarker().pos));
}

TEST_F(Weather, OutlivesItsKartAndWarnsOnlyOfAMissingTemplate) {
    const LogCapture log;
    const auto camera = GameObject::Create("Camera");
    const auto kart = DummyAt({0, 0, 50});
    for (const char* name : {"Rain", "Snow"}) {
        EXPECT_TRUE(WeatherEffect::CreateWeatherEffect(name, camera->transform(), {kart.get(), *kart}));
    }
    EXPECT_FALSE(WeatherEffect::CreateWeatherEffect("None", camera->transform(), {}));
    engine.RunFrames(5);
    // The effects hang from the camera and live on, so in the frames that follow they have to cope
    // with a kart that is gone.
    kart->gameObject().Destroy();
    engine.RunFrames(5);
    // Read before "Frogs" is asked for, since that does warn. "None" yields no effect either, but
    // silently.
    EXPECT_TRUE(log.warnings.empty());

    EXPECT_FALSE(WeatherEffect::CreateWeatherEffect("Frogs", camera->transform(), {}));
    EXPECT_TRUE(log.Contains("Weather system prefab not found: \"Weather/Frogs\""));
}
