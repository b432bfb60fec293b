#pragma once

#include <cstddef>

namespace ember {

/// How often this thread has called `operator new` so far.
size_t AllocationCount();
/// False in a build whose address sanitizer keeps its own `operator new`, which then counts nothing.
bool AreAllocationsCounted();

}  // namespace ember
