#pragma once

#include <memory>
#include <string>

#include "engine/package/bundle.h"

namespace ember {

/// Opens a bundle's file.
class DecryptionHook {
public:
    virtual ~DecryptionHook() = default;
    virtual std::unique_ptr<Bundle> Open(const BundleFile& file) const = 0;
    virtual Routine OpenAsync(BundleFile file, std::unique_ptr<Bundle>& opened) const = 0;
};

/// Names the addresses of a file of the remote storage. Attempts alternate between the two.
class RemoteHook {
public:
    virtual ~RemoteHook() = default;
    virtual std::string MainUrl(const std::string& fileName) const = 0;
    virtual std::string FallbackUrl(const std::string& fileName) const = 0;
};

/// Tells whether a bundle's file is shipped with the program, and so need not be downloaded.
class BuiltInQueryHook {
public:
    virtual ~BuiltInQueryHook() = default;
    virtual bool Query(const std::string& packageName, const std::string& fileName,
                       const std::string& fileCRC32) const = 0;
};

}  // namespace ember
