#pragma once

/// Makes the karts' components known to content.
void RegisterKartsComponents();
