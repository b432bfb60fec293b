// The input is each kind of configuration file in turn.

#include "engine/core/content_error.h"
#include "foundation/assets/buildin_file_manifest.h"
#include "foundation/assets/yoo_config.h"
#include "fuzz/support/fuzz_run.h"
#include "fuzz/support/fuzz_target.h"
#include "platform/deployment.h"
#include "platform/json.h"
#include "services/cipher/vx_xxtea.h"
#include "services/config/vx_load_plist_config.h"
#include "services/config/vx_properties.h"

namespace ember {
namespace {

// XXTEA takes a key of 128 bits, which is these 16 characters.
constexpr std::string_view key = "0123456789abcdef";

// Both the properties and the plist end here as pairs. The shared run is requested for its effect
// alone, before the pairs are parsed.
void Apply(const ConfigPairs& pairs) {
    FuzzRun::Shared();
    VxLoadConfig::ParseConfigsInner(pairs, /*sdkConfigFile=*/true);
}

ConfigPairs ReadProperties(const std::string& text) {
    ConfigPairs pairs;
    for (const auto& [name, value] : VxProperties::Load(text)) pairs.push_back({name, value});
    return pairs;
}

}  // namespace

// The raw input is first treated as a ciphertext, which may be refused only with
// std::invalid_argument. It then serves as plain text, and enciphering and deciphering must give
// back every byte of it.
void Fuzz(const std::string& input) {
    MayRefuse<std::invalid_argument>([&] { VxXXTEA::DecryptBase64StringToString(input, key); });
    const std::string file = VxXXTEA::EncryptToBase64String(input, key);
    Expect(VxXXTEA::DecryptBase64String(file, key) == input, "a file deciphers to what was enciphered");

    // No refusal is allowed for here: any text at all must be readable as properties.
    Apply(ReadProperties(VxXXTEA::DecryptBase64StringToString(file, key)));
    MayRefuse<std::invalid_argument>([&] { Apply(VxLoadPlistConfig::Parse(input)); });
    // Constructing the object is the whole test, as that is when the text is parsed.
    MayRefuse<JsonError>([&] { const Deployment deployment(input); });
    MayRefuse<ContentError>([&] { YooConfig().Read(XmlElement::Parse(input, "YooConfig.xml")); });
    MayRefuse<ContentError>([&] { BuildinFileManifest().Read(XmlElement::Parse(input, "BuildinFileManifest.xml")); });
}

}  // namespace ember
