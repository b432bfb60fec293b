/*
 * Admits one run at a time per process and calls the registered endings in reverse order when it
 * finishes.
 */
#include "engine/core/lifetime.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace ember {
namespace {
Lifetime* running = nullptr;
}

Lifetime::Lifetime() {
    if (running) throw std::logic_error("the game is already running in this process");
    running = this;
}

Lifetime::~Lifetime() {
    while (!endings.empty()) {
        const auto end = endings.back();
        // Removed before the call, so an ending may register another, which then runs next.
        endings.pop_back();
        end();
    }
    running = nullptr;
}

void Lifetime::AtEnd(void (*end)()) {
    if (!running) throw std::logic_error("no application is running");
    running->endings.push_back(end);
}

void Lifetime::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("nothing provides " + FullTypeName(type));
}

}  // namespace ember
