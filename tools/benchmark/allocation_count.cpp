#include "allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations = 0;

}  // namespace

size_t ember::AllocationCount() {
    return allocations;
}

// g++ says so with a macro of its own, clang through `__has_feature`.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define EMBER_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(EMBER_ADDRESS_SANITIZER)

// The sanitizer's own `operator new` finds a `delete` that does not match its `new`, which is worth more than a count.
bool ember::AreAllocationsCounted() {
    return false;
}

#else

bool ember::AreAllocationsCounted() {
    return true;
}

// The array and non-throwing forms go through these.
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

#endif
