/*
 * Gives each object a slot and a generation, and raises the generation on release, so that every
 * copy of the old handle stops matching.
 */
#include "engine/core/object.h"

#include <stdexcept>

namespace ember {

constinit std::vector<uint32_t> Handle::generations;
constinit std::vector<uint32_t> Handle::freeSlots;

Handle Handle::Acquire() {
    // With no slot to reuse, a new one starts at generation 1, because 0 marks an empty handle.
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(generations.size()));
        generations.push_back(1);
    }
    Handle handle;
    handle.slot = freeSlots.back();
    handle.generation = generations[handle.slot];
    freeSlots.pop_back();
    return handle;
}

void Handle::Release() const {
    // A slot whose generations have run out is retired.
    if (++generations[slot] != 0) freeSlots.push_back(slot);
}

void ThrowEmptyRef() {
    throw std::logic_error("an empty Ref was followed");
}

}  // namespace ember
