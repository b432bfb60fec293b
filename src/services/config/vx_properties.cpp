/*
 * Parses "key=value" lines and supplies the deciphered properties files as pairs, with a missing
 * file treated as empty text.
 */
#include "services/config/vx_properties.h"

#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace ember {

EventParams VxProperties::Load(std::string_view text) {
    EventParams table;
    for (const std::string_view line : Split(text, '\n')) {
        const std::vector<std::string_view> parts = Split(line, '=');
        // "a=b=c" splits into three parts and is skipped whole, so a value cannot contain "=". A
        // line with only "a" is kept, with an empty value.
        if (Trim(line).empty() || parts.size() > 2) continue;
        table.Set(Trim(parts[0]), parts.size() == 2 ? Trim(parts[1]) : "");
    }
    return table;
}

ConfigPairs VxLoadPropertiesConfig::GetHCConfig(const std::string& configFile, bool sdkConfigFile) {
    const std::string body = ReadFile(VxLoadConfig::StreamingAssetsPath() + configFile).value_or("");
    ConfigPairs pairs;
    for (const auto& [key, value] : VxProperties::Load(VxLoadConfig::DecryptFileBody(body, sdkConfigFile))) {
        pairs.push_back({key, value});
    }
    return pairs;
}

}  // namespace ember
