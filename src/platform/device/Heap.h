#pragma once

/// Sets the C library's allocator up for a game that draws. Call it once, before the graphics driver is loaded.
void PrepareHeapForDrawing();
