#pragma once

#include <string>
#include <vector>

namespace ember {

/// Each place where the mounted tables break what the rules rely on, as "file:line: what".
std::vector<std::string> CheckMatter();
/// Each template that the tables name and that does not exist.
std::vector<std::string> CheckMatterTemplates();

}  // namespace ember
