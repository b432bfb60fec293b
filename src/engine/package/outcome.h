#pragma once

#include <string>

namespace ember {

/// How an operation of a package ended.
struct Outcome {
    static Outcome Success() { return {true}; }
    static Outcome Failure(std::string error) { return {false, std::move(error)}; }

    bool succeeded = false;
    std::string error;
};

}  // namespace ember
