/*
 * Shows one flag sprite at a time and closes itself through a timer that each new flag restarts.
 * With Active clear, Open does nothing, not even the sound.
 */
#include "ui/hud/UIHUDflags.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioController.h"
#include "engine/widgets/Sprite.h"

namespace {
constexpr float WAVE_SECONDS = 3.0f;
}

void UIHUDflags::Declare(Fields& fields) {
    fields.Add("Active", Active);
    fields.Require("sprites", sprites);
    fields.Add("finalLapSound", finalLapSound);
}

void UIHUDflags::Open(FlagType flag) {
    if (!Active) return;
    if (flag == FlagType::white) AudioController::Play(finalLapSound);
    ShowFlag(static_cast<std::size_t>(flag));
}

void UIHUDflags::ShowFlag(std::size_t id) {
    for (std::size_t i = 0; i < sprites.size(); ++i) sprites[i]->gameObject().SetActive(i == id);
    // Without this, a flag opened 2 seconds after another would close after 1 second, on the old
    // timer.
    delayedClose.Stop();
    gameObject().SetActive(true);
    delayedClose = CallLater(WAVE_SECONDS, [this] { Close(); });
}

void UIHUDflags::Close() {
    gameObject().SetActive(false);
}
