#pragma once

#include "engine/scene/Component.h"
#include "ui/BackKeyListener.h"

/// Keeps the back key from the screens behind an ad, which has its own use for it.
class BackKeyShield final : public Component, public BackKeyListener {};
