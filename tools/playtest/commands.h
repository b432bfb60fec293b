#pragma once

#include <iosfwd>

namespace ember {

class Driver;

/// Runs the commands of `script`, one a line, and answers each with a line of JSON. False when one has failed.
bool RunScript(Driver& driver, std::istream& script, std::ostream& answers, bool stopsAtFailure);

}  // namespace ember
