#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"

/// One racer's row in the online results.
class UIRacerResult : public Component {
public:
    void Declare(Fields& fields) override;

    void Initialise(bool finished, int pos, std::string_view name, int awardAmount, Color textColor, int racerHashCode);
    /// The identity of the racer that it shows.
    [[nodiscard]] int GetHashCode() const { return hashCode; }

    Handle<Label> award;

private:
    Handle<Label> racePosition, racerName;
    Handle<Sprite> awardIcon;
    int hashCode = 0;
};
