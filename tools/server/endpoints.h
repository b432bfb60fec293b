#pragma once

#include <span>
#include <stdexcept>

#include "platform/json.h"
#include "server/user_database.h"

namespace ember::server {

/// A well-formed request that cannot be granted. Its code and message go back in the envelope.
struct Refusal : std::runtime_error {
    enum Code { MissingIdentity = 1001, UnknownUser = 1002 };

    Refusal(Code code, const char* message) : std::runtime_error(message), code(code) {}
    Code code;
};

struct Endpoint {
    const char* path;
    /// Gives the reply's data. Throws `Refusal`, or `JsonError` for a parameter of the wrong type.
    Json (*answer)(UserDatabase& users, const Json& params);
};

std::span<const Endpoint> Endpoints();

}  // namespace ember::server
