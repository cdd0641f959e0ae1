#pragma once

#include <array>
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

/// A movement of its object between two poses, set in content, that can be played either way from wherever it stands.
/// It runs in real time, and only while its object is active.
class WidgetAnimation : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    /// From, to.
    template <class T>
    using Track = std::array<T, 2>;

    void Declare(Fields& fields) override;

    void PlayForward() { Play(1.0f); }
    void PlayReverse() { Play(-1.0f); }
    /// Shows the first pose at once and raises nothing. An animation that plays by itself starts again; others stop.
    void Rewind();
    /// Shows the pose that it is heading for, and stops without raising anything.
    void SkipToEnd();
    [[nodiscard]] bool isPlaying() const { return direction != 0.0f; }

    /// See `AnimationGroup`. Group 0 plays by itself whenever it is enabled; the others wait to be played.
    int group = 0;
    Style style = Style::Once;
    Ease ease = Ease::OutQuad;
    float duration = 0.3f;  ///< seconds
    float delay = 0.0f;     ///< seconds before it leaves the first pose

    std::optional<Track<Vector2>> position, size;
    std::optional<Track<float>> scale, angle;
    std::optional<Track<float>> alpha;  ///< of the object's widget, or else its panel

    /// At the end of a play in either direction.
    Event<> OnFinished;

private:
    void OnEnable() override;
    void Update() override;
    void Play(float newDirection);
    void Show() const;
    [[nodiscard]] bool PlaysByItself() const { return group == 0; }

    float elapsed = 0.0f;  ///< seconds from the first pose; negative during the delay
    float direction = 0.0f;
};
