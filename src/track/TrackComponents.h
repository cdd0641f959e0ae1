#pragma once

/// Makes the track's components known to content.
void RegisterTrackComponents();
