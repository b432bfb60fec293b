// The input is a manifest from the remote storage, and then a bundle that its manifest vouches for.

#include "engine/core/content_error.h"
#include "engine/core/digest.h"
#include "engine/core/lifetime.h"
#include "engine/package/bundle.h"
#include "fuzz/support/fuzz_target.h"

namespace ember {
namespace {

void ReadManifest(const std::string& text) {
    std::optional<PackageManifest> manifest;
    MayRefuse<ContentError>([&] { manifest = PackageManifest::Parse(text, "1"); });
    if (!manifest) return;
    for (const BundleInfo& bundle : manifest->bundles) {
        Expect(bundle.file.find('/') == std::string::npos && bundle.file != "..", "a bundle stays in its folder");
    }
    const PackageManifest kept = PackageManifest::Parse(manifest->ToXml(), "1");
    Expect(kept.bundles.size() == manifest->bundles.size(), "the stored copy lists the same bundles");
}

void ReadBundle(const std::string& archive) {
    const Lifetime lifetime;
    const BundleFile file{.info = {.size = archive.size(), .crc = Crc32(archive)},
                          .bytes = std::make_shared<std::string>(archive)};
    if (const auto bundle = Bundle::Open(file, 0)) bundle->Read("a");
}

/// The input as pairs of an offset and a byte.
std::string Damaged(std::string archive, const std::string& input) {
    for (size_t i = 0; i + 1 < input.size(); i += 2)
        archive[static_cast<uint8_t>(input[i]) % archive.size()] = input[i + 1];
    return archive;
}

}  // namespace

void Fuzz(const std::string& input) {
    ReadManifest(input);
    ReadBundle(input);
    ReadBundle(Damaged(Bundle::Pack({{"a", "aaaaaaaaaaaaaaaa"}}).substr(Bundle::headerSize), input));
}

}  // namespace ember
