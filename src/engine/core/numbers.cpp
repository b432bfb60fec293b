#include "engine/core/numbers.h"

#include <fmt/core.h>

namespace ember {

std::string ToText(float value) {
    return fmt::format("{:.7g}", value == 0 ? 0.0f : value);  // A negative zero would keep its sign.
}

}  // namespace ember
