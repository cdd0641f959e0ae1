#include "engine/base/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <thread>

namespace {

constexpr int KIBIBYTE = 1 << 10, MEBIBYTE = 1 << 20, GIBIBYTE = 1 << 30;
constexpr int LARGE_BLOCK = 256 * KIBIBYTE;
constexpr int HUGE_PAGE = 2 * MEBIBYTE;
/// Less than any race needs, so none of it is wasted.
constexpr int HEAD_START = 80 * MEBIBYTE;

/// The first frame would spend half its time in page faults. Another thread takes them while the driver loads.
void FaultInAhead() {
    const auto start = (reinterpret_cast<std::uintptr_t>(sbrk(0)) + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
    // The largest block that still comes from the heap is more than the heap has spare at start-up, so it grows, by the
    // head start as well. Freeing the block gives none of that back, as the trim threshold is far above it.
    mallopt(M_TOP_PAD, HEAD_START);
    void* volatile largestFromHeap = std::malloc(LARGE_BLOCK - KIBIBYTE);
    std::free(largestFromHeap);
    mallopt(M_TOP_PAD, LARGE_BLOCK);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (end <= start) return;

    madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    std::thread([start, end] {
        // A page at a time, since nothing else can be mapped meanwhile.
        for (std::uintptr_t page = start; page + HUGE_PAGE <= end; page += HUGE_PAGE)
            madvise(reinterpret_cast<void*>(page), HUGE_PAGE, MADV_POPULATE_WRITE);
        // Or the kernel would fill in again what has been returned.
        madvise(reinterpret_cast<void*>(start), end - start, MADV_NOHUGEPAGE);
    }).detach();
}

}  // namespace

void Heap::PrepareForDrawing() {
    // Left alone, glibc hands a software renderer's scratch memory back after every frame, and faulting it in again
    // takes twice as long as the drawing. So small blocks are kept, in one heap that all threads share, while pictures
    // and buffers that do not fit into it get mappings of their own.
    mallopt(M_TRIM_THRESHOLD, GIBIBYTE);
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    mallopt(M_ARENA_MAX, 1);
    FaultInAhead();
}

void Heap::ReturnFreeMemory() {
    malloc_trim(0);
}
