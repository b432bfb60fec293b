#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/application.h"
#include "engine/storage/folder_lock.h"

namespace ember {

/// The game cannot start on its data folder: another copy of the game has the folder, or another program holds the
/// save. `what()` says why for the log, and `forPlayer` in the player's language.
class CannotStart : public std::runtime_error {
public:
    CannotStart(const std::string& what, std::string forPlayer)
        : std::runtime_error(what), forPlayer(std::move(forPlayer)) {}

    std::string forPlayer;
};

/// One run of Emberloft Saga, with or without a window: the engine, the content and the desktop's outside services.
class Game {
public:
    struct Options {
        std::string dataFolder;
        /// Empty: the one beside the program.
        std::string assetsFolder;
        std::unique_ptr<Clock> clock;
        uint64_t seed = 1;
        /// "en", "zh-Hans", "zh-Hant", "ja" or "ko"; empty follows the system.
        std::string language;
        /// Empty: the start-up scene.
        std::string firstScene;
        /// JSON laid over the shipped sandbox settings.
        std::string sandboxSettings;
        /// Played from a script: replies come in a fixed order, and saves do not wait for the disk.
        bool scripted = false;
    };

    /// Sets everything up. The first scene is created by the first frame. Throws `CannotStart` when another copy has
    /// the data folder, or another program holds the save.
    explicit Game(Options options);

    Application& GetApplication() { return application; }
    void Frame() { application.Frame(); }

private:
    void HoldDataFolder(const std::string& folder);
    /// Before the first scene, so that the wait for files that other programs hold is one, at the start, for all of
    /// them. A store opened later would make its frame wait.
    static void OpenStores();
    /// Played on any other state, the game would soon save that over the one the other program holds.
    static void RequireFreeSave();

    /// Taken once the player's language and its terms are known, so that a second copy can say why it ends. It is let
    /// go of last, after the run's last write.
    std::optional<FolderLock> dataLock;
    Application application;
};

}  // namespace ember
