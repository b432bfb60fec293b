#pragma once

#include <stdexcept>
#include <string>

namespace ember {

/// Each fuzzer defines this. A crash, a sanitizer's report or an exception that escapes is a finding.
void Fuzz(const std::string& input);

inline void Expect(bool holds, const char* claim) {
    if (!holds) throw std::logic_error(std::string("it is not true that ") + claim);
}

/// Runs a reader that may refuse its input, but only with the exception that its callers catch.
template <class Refusal>
void MayRefuse(const auto& read) {
    try {
        read();
    } catch (const Refusal&) {
        return;
    }
}

}  // namespace ember
