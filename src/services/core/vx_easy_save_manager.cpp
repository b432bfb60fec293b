/*
 * Stores texts under prefixed keys. A missing key gives the caller's default, while a text that
 * was stored empty comes back empty, not as the default.
 */
#include "services/core/vx_easy_save_manager.h"

#include "engine/storage/save_store.h"
#include "services/core/vx_tools.h"

namespace ember {

void VxEasySaveManager::SaveSimpleData(std::string_view key, std::string_view value) {
    App<SaveStore>().Set(VxTools::PrefixedKey(key), value);
}

std::string VxEasySaveManager::LoadSimpleData(std::string_view key, std::string_view defaultValue) {
    return App<SaveStore>().Get(VxTools::PrefixedKey(key)).value_or(std::string(defaultValue));
}

}  // namespace ember
