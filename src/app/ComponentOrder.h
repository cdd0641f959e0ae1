#pragma once

/// Makes every component of the game known to content, and sets the order in which their types take their steps.
void RegisterGameComponents();
