/*
 * Sorts reported skid points by emitter into ribbons, and ages those on a clock of its own.
 * AddSkidPoint continues an emitter's open ribbon or starts another, and Update fades them and
 * drops the ones that have vanished. A ribbon closes simply because its last report grows too old,
 * so tyres need not announce the end of a skid.
 */
#include "karts/effects/SkidMarkSystem.h"

#include <ranges>

#include "engine/assets/Fields.h"
#include "engine/render/resources/Material.h"
#include "engine/scene/Time.h"

namespace Brumblo::Racing {
namespace {

// A tyre 0.12 wide leaves a mark of 0.18.
constexpr float widthMultiplier = 1.5f;  // a mark is wider than the tyre that lays it

Handle<SkidMarkSystem> instance;
int nextEmitterID = 0;

}  // namespace

const Handle<SkidMarkSystem>& SkidMarkSystem::Instance() {
    return instance;
}

int SkidMarkSystem::GetUniqueEmitterID() {
    return nextEmitterID++;
}

void SkidMarkSystem::Declare(Fields& fields) {
    fields.Add("material", material);
    fields.Add("nextPointTimeout", nextPointTimeout);
}

void SkidMarkSystem::AddSkidPoint(int emitterID, Vector3 pos, Vector3 normal, float intensity, float width) {
    if (!material) return;
    SkidMark* ribbon = OpenRibbonOf(emitterID);
    if (!ribbon) {
        ribbon = &CreateSkidMarkObject(emitterID);
    } else if (ribbon->points.size() == maxPointsPerSkid) {
        // The full ribbon's last point also begins the next one, so a long skid shows no gap where
        // they meet.
        const SkidMark::SkidDataPoint joint = ribbon->points.back();
        ribbon = &CreateSkidMarkObject(emitterID);
        ribbon->AddDataPoint(joint, systemTime);
    }
    ribbon->AddDataPoint({pos, normal, intensity, width * widthMultiplier}, systemTime);
}

void SkidMarkSystem::OnCreate() {
    instance = this;
    if (!material) material = Assets::Load<Material>("Racing/SkidMark");
}

void SkidMarkSystem::Update() {
    // The clock restarts from 0 when no ribbon is left to compare with it, which keeps the float
    // small and precise.
    systemTime = skidMarks_.empty() ? 0.0f : systemTime + Time::deltaTime();
    for (SkidMark& ribbon : skidMarks_) {
        ribbon.UpdateFade(systemTime);
        // The scene object must go first, since erasing the entry would lose the handle to it.
        if (ribbon.masterFade <= 0.0f) ribbon.Destroy();
    }
    std::erase_if(skidMarks_, [](const SkidMark& ribbon) { return ribbon.masterFade <= 0.0f; });
}

void SkidMarkSystem::OnDestroy() {
    for (SkidMark& ribbon : skidMarks_) ribbon.Destroy();
}

SkidMark& SkidMarkSystem::CreateSkidMarkObject(int emitterID) {
    return skidMarks_.emplace_back(emitterID, *material, GameObject::Create("SkidMark", &transform()));
}

SkidMark* SkidMarkSystem::OpenRibbonOf(int emitterID) {
    // Only an emitter's newest ribbon can still be growing.
    for (SkidMark& ribbon : std::views::reverse(skidMarks_)) {
        if (ribbon.emitterID != emitterID) continue;
        // With a timeout of 0.05, a ribbon last fed at 2.00 is still open at 2.04 and closed at
        // 2.06.
        return ribbon.lastCreateTime > systemTime - nextPointTimeout ? &ribbon : nullptr;
    }
    return nullptr;
}

}  // namespace Brumblo::Racing
