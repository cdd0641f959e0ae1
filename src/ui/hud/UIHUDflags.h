#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"

/// Waves a flag for a few seconds: green at the start, white for the final lap, chequered at the finish.
class UIHUDflags : public Component {
public:
    enum class FlagType { green, white, checkered };

    void Declare(Fields& fields) override;

    /// Replaces a flag that is still waving.
    void Open(FlagType flag);
    void Close();

    bool Active = true;                   ///< when clear, no flag is ever shown
    std::vector<Handle<Sprite>> sprites;  ///< by `FlagType`
    std::string finalLapSound;            ///< played with the white flag; empty for none

private:
    void ShowFlag(std::size_t id);

    RoutineHandle delayedClose;
};
