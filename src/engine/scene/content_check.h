#pragma once

#include <string>
#include <vector>

namespace ember {

/// Builds every mounted scene and template without creating anything, and gives each mistake as "file:line: what".
std::vector<std::string> CheckScenes();

}  // namespace ember
