#pragma once

/// The emotes of a tap on the lobby, and of a swipe across it in each direction.
enum class EmoteGroup { Centre, Left, Right, Up, Down };
