/*
 * Derives a configuration file's name and cipher key from the bundle id by MD5, so both change
 * whenever the id does.
 */
#include "services/config/config_file.h"

#include "services/cipher/vx_convert_utils.h"

namespace ember {

std::string ConfigFile::Name(std::string_view bundleId, bool sdkConfigFile) {
    return VxConvertUtils::AsciiMd5((sdkConfigFile ? "SdkConfig" : "Config") + std::string(bundleId));
}

std::string ConfigFile::Key(const Deployment& deployment, std::string_view bundleId, bool sdkConfigFile) {
    const std::string& prefix = sdkConfigFile ? deployment.sdkKeyPrefix : deployment.gameKeyPrefix;
    // The first 16 of the 32 hexadecimal digits fill the cipher's 16-byte key exactly.
    return VxConvertUtils::AsciiMd5(prefix + std::string(bundleId)).substr(0, 16);
}

}  // namespace ember
