/*
 * Downloads a package's missing bundles, several at a time, one step a frame. Run keeps a list of
 * jobs: StartMore fills the free places, and Advance polls each job, hands a finished draft to the
 * package's Keep, and tries again on failure. A job that runs out of attempts sets `failure`,
 * which stops new starts and ends the loop.
 */
#include "engine/package/downloader.h"

#include <algorithm>

#include "engine/core/signal.h"
#include "engine/net/http_client.h"
#include "engine/package/asset_package.h"

namespace ember {

struct Downloader::Job {
    explicit Job(const BundleInfo& bundle) : bundle(bundle) {}

    // Refers into `wanted`, which must therefore stay unchanged while jobs run.
    const BundleInfo& bundle;
    int attempts = 0;
    /// The file that the current attempt writes to.
    std::string draft;
    std::optional<HttpCall> call;
};

Downloader::Downloader(AssetPackage& package, Limits limits)
    : package(package), limits(limits), wanted(package.MissingBundles()) {
    for (const BundleInfo& bundle : wanted) totalBytes += bundle.size;
}

Routine Downloader::Run(Outcome& outcome) {
    package->cache.RemoveDrafts();
    std::list<Job> jobs;
    for (StartMore(jobs); !jobs.empty() && !failure; StartMore(jobs)) {
        ReportProgress(jobs);
        co_await NextFrame();
        jobs.remove_if([this](Job& job) { return Advance(job); });
    }
    // Ends the calls still under way before the outcome is reported.
    jobs.clear();
    if (!failure) {
        ReportProgress(jobs);
        package->MountIfWhole();
    }
    outcome = failure ? Outcome::Failure(*failure) : Outcome::Success();
    Invoke(onEnd, outcome.succeeded);
}

void Downloader::StartMore(std::list<Job>& jobs) {
    // A limit of zero or less still lets one job run; otherwise Run would end with nothing
    // fetched.
    while (!failure && startedCount < wanted.size() && std::ssize(jobs) < std::max(limits.parallel, 1)) {
        Job& job = jobs.emplace_back(wanted[startedCount++]);
        Invoke(onFileStart, job.bundle.file, job.bundle.size);
        Attempt(job);
    }
}

void Downloader::Attempt(Job& job) {
    job.draft = package->cache.DraftOf(job.bundle);
    job.call.emplace(HttpRequest{.url = package->UrlOf(job.bundle.file, job.attempts++),
                                 .timeout = limits.timeout,
                                 .maxReplySize = job.bundle.size,
                                 .saveAs = job.draft});
}

bool Downloader::Advance(Job& job) {
    const HttpResponse* response = job.call->Poll();
    if (!response) return false;
    const Outcome kept =
        response->Succeeded() ? package->Keep(job.bundle, job.draft) : Outcome::Failure(response->error);
    if (kept.succeeded) {
        finishedBytes += job.bundle.size;
        return true;
    }
    // `attempts` already counts the one that failed: with 2 retries, 1 and 2 lead to another
    // attempt and 3 gives up.
    if (job.attempts <= limits.retries) {
        Attempt(job);
        return false;
    }
    failure = job.bundle.file + ": " + kept.error;
    Invoke(onFileError, job.bundle.file, kept.error);
    return true;
}

void Downloader::ReportProgress(const std::list<Job>& jobs) {
    size_t bytes = finishedBytes;
    // The first report is 0 bytes, and comes even when nothing is wanted. Later ones are sent only
    // when the sum has grown.
    if (reportedBytes) {
        for (const Job& job : jobs) bytes += job.call->BytesReceived();
        // A new attempt starts from nothing; the bar waits for it to catch up.
        if (bytes <= *reportedBytes) return;
    }
    reportedBytes = bytes;
    Invoke(onProgress, bytes, totalBytes);
}

}  // namespace ember
