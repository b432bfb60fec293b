#pragma once

#include <string>
#include <string_view>

#include "services/core/vx_singleton.h"

namespace ember {

/// The package's texts in the save file.
class VxEasySaveManager : public VxSingleton<VxEasySaveManager> {
public:
    void SaveSimpleData(std::string_view key, std::string_view value);
    std::string LoadSimpleData(std::string_view key, std::string_view defaultValue = {});
};

}  // namespace ember
