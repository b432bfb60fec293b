#pragma once

#include <stdexcept>

namespace ember {

/// A command that could not be carried out. The game can be played on after it.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ember
