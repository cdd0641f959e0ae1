#include "Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> taken{0};

}  // namespace

std::uint64_t Allocations::Count() {
    return taken.load(std::memory_order_relaxed);
}

// The other forms of new and delete lead to these two, apart from the over-aligned ones.
void* operator new(std::size_t size) {
    taken.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
