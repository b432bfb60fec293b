#pragma once

#include <cstddef>

namespace ember {

/// How often this thread has called `operator new` so far.
size_t AllocationCount();

}  // namespace ember
