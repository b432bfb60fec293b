#pragma once

#include <string_view>

/// Lists a record's fields once, for reading it from the tables and for saving and loading it. Pictures and colours are
/// read from the tables but never saved. An underscore at the end of a name is not part of it.
#define RECORD_FIELDS(...)                                             \
    void VisitRecord(auto&& visit) {                                   \
        ::ember::detail::VisitNamed(visit, #__VA_ARGS__, __VA_ARGS__); \
    }

/// The same for a record that carries a copy of a table's row, whose fields come first.
#define RECORD_FIELDS_AFTER(Row, ...)                                  \
    void VisitRecord(auto&& visit) {                                   \
        Row::VisitRecord(visit);                                       \
        ::ember::detail::VisitNamed(visit, #__VA_ARGS__, __VA_ARGS__); \
    }

namespace ember {

namespace detail {

/// Takes the next of the names in "a, b, c".
std::string_view TakeFieldName(const char*& names);

void VisitNamed(auto& visit, const char* names, auto&... fields) {
    (visit(TakeFieldName(names), fields), ...);
}

}  // namespace detail

}  // namespace ember
