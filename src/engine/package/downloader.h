#pragma once

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/package/outcome.h"
#include "engine/package/package_manifest.h"
#include "engine/scene/routine.h"

namespace ember {

class AssetPackage;

/// Fetches the bundles that a package lacks. Its listeners run on the main thread.
class Downloader {
public:
    struct Limits {
        int parallel = 1;
        /// Further attempts at a bundle that has failed.
        int retries = 0;
        /// Seconds for each attempt.
        float timeout = 60;
    };

    Downloader(AssetPackage& package, Limits limits);

    size_t FileCount() const { return wanted.size(); }
    /// Ends when all are in place, or when one has failed its last attempt. Those that arrived whole are kept.
    Routine Run(Outcome& outcome);

    std::function<void(const std::string& fileName, size_t size)> onFileStart;
    std::function<void(const std::string& fileName, const std::string& error)> onFileError;
    std::function<void(size_t downloadedBytes, size_t totalBytes)> onProgress;
    std::function<void(bool succeeded)> onEnd;

private:
    struct Job;

    void StartMore(std::list<Job>& jobs);
    void Attempt(Job& job);
    /// True when the job has ended, either way.
    bool Advance(Job& job);
    void ReportProgress(const std::list<Job>& jobs);

    Ref<AssetPackage> package;
    Limits limits;
    std::vector<BundleInfo> wanted;
    size_t startedCount = 0;
    size_t totalBytes = 0;
    size_t finishedBytes = 0;
    std::optional<size_t> reportedBytes;
    std::optional<std::string> failure;
};

}  // namespace ember
