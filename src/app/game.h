#pragma once

#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/storage/folder_lock.h"

namespace ember {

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

    /// Sets everything up. The first scene is created by the first frame. Throws when another copy has the data folder.
    explicit Game(Options options);

    Application& GetApplication() { return application; }
    void Frame() { application.Frame(); }

private:
    FolderLock dataLock;
    Application application;
};

}  // namespace ember
