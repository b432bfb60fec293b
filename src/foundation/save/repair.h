#pragma once

namespace ember {

class UserData;

/// Cuts every list and text down to what play can make, with one line in the log for each field that it changes.
/// It comes before anything else runs on a loaded state.
void BoundToPlay(UserData& user);
/// Gives the state every record that the rules expect to find, in the order in which they expect it.
void CompleteRecords(UserData& user);
/// Brings whatever would index outside a table or a list back inside it, and links the records to their pictures.
void RepairValues(UserData& user);

}  // namespace ember
