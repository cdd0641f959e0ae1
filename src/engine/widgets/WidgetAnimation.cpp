/*
 * Plays a tween by moving one clock, `elapsed`, and deriving the whole pose from it. Play sets the
 * direction and shows the pose, Update advances the clock, and Show writes those tracks that are
 * set. A direction of 0 means stopped, which lets Rewind and SkipToEnd go through Play as well.
 */
#include "engine/widgets/WidgetAnimation.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

namespace {

template <class T>
T At(const WidgetAnimation::Track<T>& track, float eased) {
    return Math::LerpUnclamped(track[0], track[1], eased);
}

}  // namespace

void WidgetAnimation::Declare(Fields& fields) {
    fields.Add("group", group);
    fields.Add("style", style);
    fields.Add("ease", ease);
    fields.Add("duration", duration);
    fields.Add("delay", delay);
    fields.Add("position", position);
    fields.Add("size", size);
    fields.Add("scale", scale);
    fields.Add("angle", angle);
    fields.Add("alpha", alpha);
    // Show divides by the duration.
    if (duration <= 0.0f) fields.Fail("needs a duration above 0");
    if (size && !GetComponent<Widget>()) fields.Fail("animates a size, which needs a widget on its object");
    if (alpha && !GetComponent<Widget>() && !GetComponent<Panel>()) {
        fields.Fail("animates an alpha, which needs a widget or a Panel on its object");
    }
}

void WidgetAnimation::OnEnable() {
    if (PlaysByItself()) Rewind();
}

void WidgetAnimation::Play(float newDirection) {
    // The delay applies only to a forward play from exactly the first pose; one that resumes
    // midway moves at once.
    if (newDirection > 0.0f && elapsed == 0.0f) elapsed = -delay;
    direction = newDirection;
    Show();
}

void WidgetAnimation::Rewind() {
    elapsed = 0.0f;
    Play(PlaysByItself() ? 1.0f : 0.0f);
}

void WidgetAnimation::SkipToEnd() {
    if (!isPlaying()) return;
    elapsed = direction > 0.0f ? duration : 0.0f;
    Play(0.0f);
}

void WidgetAnimation::Update() {
    if (!isPlaying()) return;
    elapsed += direction * Time::unscaledDeltaTime();
    // During the delay of a forward play `elapsed` is negative and must not be wrapped, or the
    // delay would be cut short.
    if (style != Style::Once && (direction < 0.0f || elapsed > 0.0f)) {
        elapsed = Math::Repeat(elapsed, style == Style::PingPong ? 2.0f * duration : duration);
    } else if (direction > 0.0f ? elapsed >= duration : elapsed <= 0.0f) {
        // Stops before raising the event, so that a handler finds the last pose shown and may
        // start another play.
        SkipToEnd();
        OnFinished.Raise();
        return;
    }
    Show();
}

void WidgetAnimation::Show() const {
    // The delay holds the first pose. A ping-pong runs to twice the duration and is folded here:
    // 1.5 durations show the same pose as 0.5.
    const float eased = Eased(ease, Math::PingPong(std::max(elapsed, 0.0f) / duration, 1.0f));
    if (position) {
        const Vector2 place = At(*position, eased);
        transform().SetLocalPosition({place.x, place.y, 0.0f});
    }
    if (scale) {
        const float factor = At(*scale, eased);
        transform().SetLocalScale({factor, factor, 1.0f});
    }
    if (angle) transform().SetLocalEulerAngles({0.0f, 0.0f, At(*angle, eased)});
    if (size) GetComponent<Widget>()->size = At(*size, eased);
    if (!alpha) return;
    if (const Handle<Widget> widget = GetComponent<Widget>()) {
        widget->SetAlpha(At(*alpha, eased));
    } else {
        GetComponent<Panel>()->SetAlpha(At(*alpha, eased));
    }
}
