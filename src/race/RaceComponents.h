#pragma once

/// Makes the components of src/race known to content.
void RegisterRaceComponents();
