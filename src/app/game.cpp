/*
 * Brings up the engine, storage and services in a fixed sequence inside the constructor, ending
 * with the request for the first scene. Two steps can refuse the start, the folder lock and the
 * check of the save, and both throw from within the constructor, so that no Game is left behind.
 */
#include "app/game.h"

#include <fmt/core.h>

#include "app/components.h"
#include "app/init_ui.h"
#include "engine/language/language.h"
#include "engine/package/built_in_content.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/log_file.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "platform/deployment.h"
#include "platform/sandbox/device/phone.h"
#include "platform/sandbox/sandbox.h"

namespace ember {

Game::Game(Options options)
    : application({{options.dataFolder, options.assetsFolder.empty() ? DefaultAssetsFolder() : options.assetsFolder},
                   std::move(options.clock),
                   options.seed,
                   options.scripted}) {
    SetLocale(options.language.empty() ? SystemLocale() : options.language);
    MountBuiltInContent();
    HoldDataFolder(options.dataFolder);
    StartLogFile();
    OpenStores();
    RequireFreeSave();
    AddGameComponents(App<ComponentTypes>());
    sandbox::Install({options.sandboxSettings, options.scripted});
    // Otherwise InitUI::OnCreate makes this connection, which a run that begins in "Game" would
    // not reach.
    if (options.firstScene == "Game") InitUI::ConnectPurchases();  // The boot screen is being skipped.
    App<Scene>().Load(options.firstScene.empty() ? App<Deployment>().firstScene : options.firstScene);
}

void Game::HoldDataFolder(const std::string& folder) {
    try {
        dataLock.emplace(folder);
    } catch (const FolderTaken& taken) {
        throw CannotStart(taken.what(), Translate("Boot_AlreadyRunning"));
    }
}

void Game::OpenStores() {
    // The results are dropped, since asking for each store is what opens it. EndWaits follows the
    // last of them, so that all four share the one wait.
    App<SaveStore>();
    App<ProtectedStore>();
    App<Preferences>();
    App<sandbox::PhoneStorage>();
    SaveStore::EndWaits();
}

void Game::RequireFreeSave() {
    // This relies on OpenStores having run. Every condition but InUse lets the start go on.
    if (App<SaveStore>().GetCondition() != SaveStore::Condition::InUse) return;
    throw CannotStart(fmt::format("another program holds the save: {}", App<SaveStore>().LastError()),
                      Translate("Boot_SaveInUse"));
}

}  // namespace ember
