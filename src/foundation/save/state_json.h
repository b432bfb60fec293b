#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

class UserData;

/// A text that is not a player's state: it is not JSON, or a value is of the wrong type.
struct UnreadableState : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct LoadedState {
    std::unique_ptr<UserData> user;
    /// The fields of the state itself that the text held as null. They have their defaults.
    std::vector<std::string> nullFields;
};

/// The state in its saved form: JSON keyed by field name, with enumerations as numbers.
std::string StateToJson(UserData& user);
/// Missing fields keep their defaults, and numbers stop at their field's limits, with a line in the log for each field
/// that does. Nothing else is checked.
LoadedState StateFromJson(std::string_view text);

}  // namespace ember
