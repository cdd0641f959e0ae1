#include "menus/map/UILevelMapPan.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/touch/Pointer.h"

namespace {

constexpr float PERCENT = 0.01f;
/// Each drag step takes the momentum this share of the way towards the momentum plus the step.
constexpr float MOMENTUM_TAKE_UP = 0.67f;
constexpr float MOMENTUM_PER_PERCENT = PERCENT * MOMENTUM_TAKE_UP;
constexpr float MOMENTUM_KEPT_PER_MS = 0.991f;
constexpr float FRAMES_PER_MS = 0.06f;  ///< the momentum is a distance per frame at 60 Hz
constexpr float SPENT_MOMENTUM = 1e-4f;

constexpr float SPRING_SHARE_PER_MS = 0.92f;
constexpr float SETTLED_STEP = 0.01f;

/// The top of the screen; its bottom lies as far below the middle.
constexpr float SCREEN_EDGE = 1.0f;

/// A longer frame, such as one spent loading, springs and slows the map as if it had lasted this long.
constexpr float LONGEST_FRAME_SECONDS = 1.0f;
constexpr float MS_PER_SECOND = 1000.0f;

float FrameMilliseconds() {
    return Math::Round(std::min(Time::unscaledDeltaTime(), LONGEST_FRAME_SECONDS) * MS_PER_SECOND);
}

}  // namespace

void UILevelMapPan::Declare(Fields& fields) {
    fields.Add("momentumAmount", momentumAmount);
    fields.Add("springLength", springLength);
    fields.Require("topClamp", topClamp);
    fields.Require("bottomClamp", bottomClamp);
}

void UILevelMapPan::MoveRelative(Vector3 relative) {
    transform().SetLocalPosition(transform().localPosition() + Scale(relative, transform().localScale()));
}

void UILevelMapPan::MoveAbsolute(Vector3 absolute) {
    MoveRelative(transform().InverseTransformPoint(absolute) - transform().InverseTransformPoint({}));
}

void UILevelMapPan::UpdatePosition() {
    const Vector3 position = transform().localPosition();
    transform().SetLocalPosition({Math::Round(position.x), Math::Round(position.y), position.z});
}

float UILevelMapPan::Overshoot(float allowance) const {
    const float bottomGap = bottomClamp->position().y + SCREEN_EDGE - allowance;
    if (bottomGap > 0.0f) return -bottomGap;
    return std::max(SCREEN_EDGE - allowance - topClamp->position().y, 0.0f);
}

float UILevelMapPan::ShownScale() const {
    const auto canvas = gameObject().GetComponentInParent<Canvas>();
    const float fullSize = canvas ? canvas->transform().lossyScale().y : 1.0f;
    return transform().lossyScale().y / fullSize;
}

void UILevelMapPan::RestrictWithinBounds(bool applySpring) {
    if (applySpring && Overshoot(0.0f) != 0.0f) spring = true;
    // A pull as long as the full map's would take the small one twice as far past its end, beyond the painting.
    if (const float excess = Overshoot(springLength * ShownScale()); excess != 0.0f) MoveUp(excess);
}

void UILevelMapPan::OnPress(bool pressed, const Pointer& pointer) {
    // An area reports a release only when its last finger lifts, which need not be the one that pressed it.
    if (!pressed && pointer.area != pressedArea) return;
    mPressed = pressed;
    mShouldMove = true;
    if (!pressed) return RestrictWithinBounds(true);

    finger = pointer.id;
    pressedArea = pointer.area;
    mDragStarted = false;
    mMomentum = 0.0f;
    mLastPos = pointer.WorldPosition().y;
    UpdatePosition();
}

void UILevelMapPan::OnDrag(Pointer& pointer) {
    pointer.clickRule = Pointer::ClickRule::Unmoved;
    if (!mShouldMove || pointer.id != finger) return;
    if (!std::exchange(mDragStarted, true)) mDragStartOffset = pointer.totalDelta;

    const float height = Canvas::ScreenToWorld(pointer.position - mDragStartOffset).y;
    const float offset = height - std::exchange(mLastPos, height);
    mMomentum += offset * momentumAmount * MOMENTUM_PER_PERCENT;
    MoveUp(offset);
}

void UILevelMapPan::Update() {
    if (!spring) return;
    const float overshoot = Overshoot(0.0f);
    if (overshoot == 0.0f) return;
    const float step = overshoot * std::pow(SPRING_SHARE_PER_MS, FrameMilliseconds());
    MoveUp(step);
    if (std::abs(step) < SETTLED_STEP) spring = false;
}

void UILevelMapPan::LateUpdate() {
    RestrictWithinBounds(false);
    if (!mShouldMove) return;
    if (mPressed) {
        DampMomentum();
    } else if (std::abs(mMomentum) > SPENT_MOMENTUM) {
        MoveUp(DampMomentum());
        RestrictWithinBounds(true);
    } else {
        mMomentum = 0.0f;
        mShouldMove = spring;
    }
}

float UILevelMapPan::DampMomentum() {
    const float kept = std::pow(MOMENTUM_KEPT_PER_MS, FrameMilliseconds());
    const float carried = mMomentum * (kept - 1.0f) / std::log(MOMENTUM_KEPT_PER_MS) * FRAMES_PER_MS;
    mMomentum *= kept;
    return carried;
}
