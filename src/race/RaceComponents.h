#pragma once

/// Makes the race's components known to content.
void RegisterRaceComponents();
