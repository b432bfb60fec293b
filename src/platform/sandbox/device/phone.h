#pragma once

#include <string>

#include "engine/storage/save_store.h"

namespace ember::sandbox {

/// What a phone and its store would remember outside the game's own files: `App<PhoneStorage>()`.
class PhoneStorage : public SaveStore {
public:
    PhoneStorage() : SaveStore("sandbox.db") {}

    /// Made once for each data folder.
    std::string InstallId();
};

void InstallDevice();
/// Provides the few Java classes that the package calls.
void InstallJavaBridge();
void InstallGamesSignIn();

}  // namespace ember::sandbox
