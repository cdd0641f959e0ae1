#pragma once

/// Makes the components of the race HUD, the name tags and the minimaps known to content.
void RegisterHudComponents();
