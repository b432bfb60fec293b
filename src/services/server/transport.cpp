/*
 * Turns text into enciphered hex and back with the deployment's key, and signs a request's
 * parameters with its salt.
 */
#include "services/server/transport.h"

#include <fmt/core.h>

#include "services/cipher/vx_convert_utils.h"
#include "services/cipher/vx_xxtea.h"

namespace ember {

std::string Transport::Encipher(const Deployment& deployment, std::string_view text) {
    return VxConvertUtils::BytesToHexString(VxXXTEA::Encrypt(text, deployment.transportKey), false);
}

std::string Transport::Decipher(const Deployment& deployment, std::string_view hex) {
    return VxXXTEA::DecryptToString(VxConvertUtils::HexStringToBytes(hex), deployment.transportKey);
}

// The server must build the same text, so order and spelling are fixed. Nothing separates the
// parts: salt S and platform android begin "Splatform=androidpackagename=". The key package_name
// is written there as packagename.
std::string Transport::Signature(const Deployment& deployment,
                                 const std::function<std::string(std::string_view)>& argument) {
    return VxConvertUtils::AsciiMd5(fmt::format(
        "{0}platform={1}packagename={2}channel={3}appversion={4}appversioncode={5}language={6}ip={7}ts={8}",
        deployment.signingSalt, argument("platform"), argument("package_name"), argument("channel"),
        argument("app_version"), argument("app_version_code"), argument("language"), argument("ip"), argument("ts")));
}

}  // namespace ember
