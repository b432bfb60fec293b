#pragma once

#include <string>
#include <vector>

namespace ember {

/// Finds the terms that the C++ files under `sourceFolder` spell out and the mounted content lacks, as "file:line:
/// what".
///
/// A text counts as a term when it is the whole first argument of a function that translates it, or when it begins as
/// only terms do. One that ends in "_" is completed at run time, and must begin some term.
std::vector<std::string> CheckTermsInCode(const std::string& sourceFolder);

}  // namespace ember
