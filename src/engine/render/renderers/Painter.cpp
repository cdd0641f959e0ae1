/*
 * Lists the enabled painters; erasing in place keeps the others in their order of enabling.
 */
#include "engine/render/renderers/Painter.h"

namespace {

std::vector<Painter*> enabledPainters;

}  // namespace

const std::vector<Painter*>& Painter::All() {
    return enabledPainters;
}

void Painter::OnEnable() {
    enabledPainters.push_back(this);
}

void Painter::OnDisable() {
    std::erase(enabledPainters, this);
}
