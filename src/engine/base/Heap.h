#pragma once

/// The C library's allocator, as a game that draws needs it.
namespace Heap {

/// Call it once, before the graphics driver is loaded.
void PrepareForDrawing();

/// Gives the system back what is free. It has to be faulted in again, so this is for between scenes.
void ReturnFreeMemory();

}  // namespace Heap
