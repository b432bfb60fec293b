#pragma once

#include <string>
#include <typeinfo>

namespace ember {

/// A type's name with its namespaces.
std::string FullTypeName(const std::type_info& type);
/// A type's name as its class declares it.
std::string TypeName(const std::type_info& type);

}  // namespace ember
