/*
 * Builds karts, drivers, outfits and animation clips as still exhibits and saves one picture for
 * each kind. The functions that make the exhibits create them in the scene and hand back handles;
 * their places are given later, when a sheet is arranged in a grid and the camera is fitted around
 * it. The exhibits of a sheet are destroyed before those of the next are built, since all sheets
 * share one scene and one camera. Anything that cannot be built throws, and a logged warning makes
 * the command return false.
 */
#include "playtest/commands/ShowroomCommand.h"

#include "core/catalogue/GameData.h"
#include "core/catalogue/cosmetics/CosmeticData.h"
#include "core/catalogue/drivers/DriverData.h"
#include "core/catalogue/karts/KartData.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/renderers/GroundShadow.h"
#include "engine/render/resources/Model.h"
#include "engine/scene/loading/Scenes.h"
#include "karts/animation/VehicleAnimator.h"
#include "karts/assembly/VehicleFactory.h"
#include "karts/assembly/VehicleFactoryDataAdapter.h"

namespace {

using Exhibits = std::vector<Handle<GameObject>>;
using enum CosmeticData::CosmeticType;

/// The room that one exhibit takes on a sheet, in metres.
struct Cell {
    float width, height;
    // Subtracted from the height of the cell's centre when the exhibit is placed, so that its
    // middle and not its origin lies there.
    float middle;  ///< above the exhibit's origin
};
constexpr Cell KART{2.1f, 1.75f, 0.3f}, FIGURE{1.0f, 1.75f, 0.72f}, GESTURE{1.2f, 1.6f, 0.65f};

constexpr Color BACKDROP{0.45f, 0.52f, 0.62f};
constexpr Vector3 SUN{40.0f, 30.0f, 0.0f};    ///< Euler angles, in degrees
constexpr float TIP_TOWARDS_CAMERA = -14.0f;  ///< degrees
constexpr float CAMERA_DISTANCE = 10.0f;      ///< metres; without perspective, the picture is the same at any distance
// Each clip is shown once per entry, so a further moment adds another exhibit for every clip.
constexpr float MOMENTS[] = {0.2f, 0.55f};    ///< of a clip's length

void Pose(const GameObject& object, std::string_view clip, float moment) {
    for (const auto& animation : object.GetComponentsInChildren<Animation>()) {
        // An object may carry several animations, and one that does not know the clip is passed
        // over. The look-ups below rely on this, as they use the state without a check.
        if (!animation->Play(clip)) continue;
        animation->Find(clip)->SetNormalizedTime(moment);
        // Freezes the pose, so that frames run before the picture is taken do not move it on.
        animation->Find(clip)->speed = 0.0f;
    }
}

Handle<GameObject> Standing(Handle<GameObject> driver, std::string_view clip = "Idle", float moment = 0.0f) {
    // Has to come before `Pose`, which is given the object by reference.
    if (!driver) throw PlaytestFailure("a driver could not be built");
    Pose(*driver, clip, moment);
    return driver;
}

Handle<GameObject> Seated(const KartData& kart, const DriverData& driver, std::string_view clip = "Idle drive",
                          float moment = 0.0f) {
    const auto vehicle =
        VehicleFactoryDataAdapter::CreateKartFromData(nullptr, kart, {.raceNumber = driver.raceNumber});
    const auto rider = VehicleFactory::CreateDriverFromPrefab(&driver, nullptr, false);
    if (!vehicle || !rider) throw PlaytestFailure(kart.name + " could not be built");
    // Attached before posing: `Pose` goes through the vehicle's children, and so reaches the rider
    // together with the kart.
    VehicleFactory::AttachDriverToVehicle(*rider, *vehicle);
    // The kart's animator would take the clips back.
    vehicle->GetComponent<VehicleAnimator>()->SetEnabled(false);
    Pose(*vehicle, clip, moment);
    return vehicle;
}

Exhibits Karts() {
    Exhibits exhibits;
    const auto& drivers = GameData::drivers();
    for (const auto& kart : GameData::karts()) {
        // The number of exhibits so far serves as the index, and the drivers start over when they
        // run out: with 6 drivers, the eighth kart gets the second driver.
        exhibits.push_back(Seated(*kart, *drivers[exhibits.size() % drivers.size()]));
    }
    return exhibits;
}

Exhibits Drivers() {
    Exhibits exhibits;
    for (const auto& driver : GameData::drivers()) {
        exhibits.push_back(Standing(VehicleFactory::CreateDriverFromPrefab(driver.get(), nullptr, false)));
    }
    return exhibits;
}

/// Every hat on every model of driver, with the helmets and the suits taken in turn.
Exhibits Outfits() {
    Exhibits exhibits;
    // Neither list may be empty, since their sizes are divisors below.
    const auto &helmets = GameData::CosmeticsOf(Helmet), &suits = GameData::CosmeticsOf(RacingSuit);
    for (const std::string& path : Assets::List<Model>("FactoryParts/Drivers")) {
        for (const auto& hat : GameData::CosmeticsOf(Headwear)) {
            // Counts on across the driver models, so helmets and suits do not start over with each
            // model. With 5 helmets and 3 suits, turn 7 takes helmet 2 and suit 1, counted from 0.
            const std::size_t turn = exhibits.size();
            exhibits.push_back(Standing(VehicleFactory::CreateDriverFromPrefab(
                path.substr(VehicleFactory::factoryDriversFolder.size()), nullptr, helmets[turn % helmets.size()].get(),
                hat.get(), suits[turn % suits.size()]->textureName)));
        }
    }
    return exhibits;
}

/// A chassis has its part in the seated clips alone.
Exhibits Clips(bool seated) {
    const DriverData& driver = *GameData::drivers().front();
    // The first chassis stands for all of them; `at` throws if there is none.
    const auto chassis = Assets::Load<Model>(Assets::List<Model>("FactoryParts/Chassis").at(0));
    Exhibits exhibits;
    for (const auto& clip : Assets::Load<Model>(VehicleFactory::factoryDriversFolder + driver.driverName)->clips) {
        const auto isSame = [&](const auto& other) { return other->name == clip->name; };
        // A clip whose name the chassis also has counts as seated, and the others as standing. The
        // two calls with true and false therefore split the driver's clips between them, with none
        // in both.
        if (std::ranges::any_of(chassis->clips, isSame) != seated) continue;
        for (const float moment : MOMENTS) {
            exhibits.push_back(
                seated ? Seated(*GameData::karts().front(), driver, clip->name, moment)
                       : Standing(VehicleFactory::CreateDriverFromPrefab(&driver, nullptr, false), clip->name, moment));
        }
    }
    return exhibits;
}

/// In rows from the top left, as large as they fit.
void Arrange(const Exhibits& exhibits, Cell cell, float turn, Camera& camera) {
    const auto count = static_cast<float>(exhibits.size());
    // Chooses the rows so that the grid has about the shape of the picture. For 20 karts at 16:9,
    // the root of 20 * 2.1 / (1.75 * 1.78) is about 3.7, which gives 4 rows and then 5 columns. At
    // least one row is kept, as the next line divides by it.
    const int rows = std::max(1, Math::RoundToInt(std::sqrt(count * cell.width / (cell.height * camera.aspect()))));
    const int columns = Math::CeilToInt(count / static_cast<float>(rows));
    // The right-hand rotation applies first: the exhibit turns about its upright axis and is then
    // tipped, so the tip is towards the camera whatever the turn.
    const Quaternion facing =
        Quaternion::Euler({TIP_TOWARDS_CAMERA, 0.0f, 0.0f}) * Quaternion::Euler({0.0f, turn, 0.0f});
    for (int index = 0; index < std::ssize(exhibits); ++index) {
        const int column = index % columns, row = index / columns;
        Transform& place = exhibits[index]->transform();
        // Rows run downwards from y = 0. With 5 columns, kart 7 is in column 2 of row 1, at x =
        // 2.5 * 2.1 = 5.25 and y = -1.5 * 1.75 - 0.3 = -2.925.
        place.SetPosition({(column + 0.5f) * cell.width, -(row + 0.5f) * cell.height - cell.middle, 0.0f});
        place.SetRotation(facing);
        // Exhibits hang in a grid with no ground beneath them. The shadow is removed at once, so
        // that it is gone before the picture.
        if (const auto shadow = place.gameObject().GetComponent<GroundShadow>()) shadow->DestroyImmediate();
    }
    const Vector2 half{static_cast<float>(columns) * cell.width / 2.0f, static_cast<float>(rows) * cell.height / 2.0f};
    camera.transform().SetPosition({half.x, -half.y, -CAMERA_DISTANCE});
    // The orthographic size is half the height of the view, so the half width is converted by the
    // aspect. The larger of the two lets the whole grid fit: 5 by 4 karts at 16:9 need 3.5 for the
    // height and 2.95 for the width, so 3.5 is used.
    camera.orthographicSize = std::max(half.y, half.x / camera.aspect());
}

}  // namespace

bool RunShowroomCommand(const PlayedGame::Options& gameOptions, const ShowroomOptions& options) {
    PlayedGame game(gameOptions);
    // The game itself is not started, so that no menu stands in front of the exhibits.
    Scenes::Loop::Reset();
    // Needed before any exhibit is made, as they are all built from the catalogue.
    GameData::Init();

    GameObject::Create("Sun")->AddComponent<Light>()->transform().SetEulerAngles(SUN);
    const auto camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographic = camera->alwaysAntialias = true;
    camera->backgroundColor = BACKDROP;

    const auto saveSheet = [&](const char* name, const Exhibits& exhibits, Cell cell) {
        Arrange(exhibits, cell, options.turn, *camera);
        game.SaveShot(fmt::format("{}/{}.png", options.shotsFolder, name));
        // Destroyed at once rather than later, because the next sheet is laid out over the same
        // place.
        for (const auto& exhibit : exhibits) exhibit->DestroyImmediate();
    };
    // The exhibits are built as the argument of each call, after the previous call has cleared its
    // own away.
    saveSheet("karts", Karts(), KART);
    saveSheet("drivers", Drivers(), FIGURE);
    saveSheet("outfits", Outfits(), FIGURE);
    saveSheet("seated", Clips(true), KART);
    saveSheet("standing", Clips(false), GESTURE);
    return Log::WarningCount() == 0;
}
