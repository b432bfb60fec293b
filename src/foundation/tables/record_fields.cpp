/*
 * Cuts field names one by one out of the text that RECORD_FIELDS makes of its arguments.
 */
#include "foundation/tables/record_fields.h"

#include <cstring>

namespace ember {

std::string_view detail::TakeFieldName(const char*& names) {
    const size_t length = std::strcspn(names, ",");
    const std::string_view name(names, names[length - 1] == '_' ? length - 1 : length);
    // Skips the comma and the single space that the preprocessor leaves after it, or stops at the
    // end.
    names += names[length] == ',' ? length + 2 : length;
    return name;
}

}  // namespace ember
