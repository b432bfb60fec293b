#pragma once

namespace ember {

/// Sends the run's log to logs/emberloft.log in the data folder. Nothing goes to the terminal.
void StartLogFile();

}  // namespace ember
