/*
 * Keeps the state that the steps of a build share. The source list is fixed at construction,
 * finished files go into a cache named by a digest of their inputs, and one mutex guards the
 * mistakes and products that parallel steps add. Their getters hand out references without taking
 * that mutex, so read them when no other thread is adding.
 */
#include "content_build/build_context.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/core/content_error.h"
#include "engine/core/digest.h"
#include "engine/storage/files.h"

namespace ember::content_build {
namespace {

namespace fs = std::filesystem;

/// Raise this when a step comes to make other bytes from the same inputs.
constexpr int cacheFormat = 1;

/// Editors leave hidden files and backups beside the sources.
bool IsStray(const std::string& path) {
    // The second test is for paths hidden through a folder further down, such as `art/.tmp/a.svg`.
    return path.starts_with('.') || path.find("/.") != std::string::npos || path.ends_with('~');
}

}  // namespace

// `sources` is listed from `contentFolder`, which must therefore stay declared before it.
BuildContext::BuildContext(std::string content, std::string cache)
    : contentFolder(fs::absolute(content)), cacheFolder(fs::absolute(cache)), sources(ListFiles(contentFolder)) {
    std::erase_if(sources, IsStray);
    fs::create_directories(cacheFolder);
}

std::vector<std::string> BuildContext::Sources(std::string_view prefix, std::string_view suffix) const {
    std::vector<std::string> paths;
    for (const std::string& path : sources) {
        if (path.starts_with(prefix) && path.ends_with(suffix)) paths.push_back(path);
    }
    return paths;
}

std::string BuildContext::ReadSource(const std::string& path) const {
    auto bytes = ReadFile(SourceFile(path));
    if (!bytes) throw ContentError("content/" + path, 1, "this file cannot be read");
    return std::move(*bytes);
}

XmlElement BuildContext::ParseSource(const std::string& path) const {
    return XmlElement::Parse(ReadSource(path), "content/" + path);
}

Product BuildContext::Cached(const std::string& inputs, std::string_view extension,
                             const std::function<void(const std::string&)>& make) const {
    const std::string digest = Md5Hex(fmt::format("{} {}", cacheFormat, inputs));
    const std::string file = fmt::format("{}/{}{}", cacheFolder, digest, extension);
    std::error_code missing;
    // Touching the file both tests that it is there and marks it as used, which keeps PruneCache
    // off it for 30 days.
    fs::last_write_time(file, fs::file_time_type::clock::now(), missing);
    // A power cut can leave a renamed file empty.
    if (missing || fs::is_empty(file)) {
        // Threads that make the same file write separate drafts. The rename puts a whole file in
        // place at once, and the draft of a `make` that throws never reaches the final name.
        const std::string draft = fmt::format("{}/draft-{}-{}{}", cacheFolder, gettid(), digest, extension);
        make(draft);
        fs::rename(draft, file);
    }
    return {file, digest};
}

void BuildContext::PruneCache() const {
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::days(30);
    for (const auto& entry : fs::directory_iterator(cacheFolder)) {
        std::error_code gone;
        // A failed read of the time gives the earliest time there is, which counts as old, so
        // `gone` must be tested too.
        if (entry.last_write_time(gone) < oldest && !gone) RemoveFile(entry.path());
    }
}

void BuildContext::Attempt(const std::function<void()>& step) {
    // No lock is held here, so a step may itself call Note or Add.
    try {
        step();
    } catch (const std::exception& error) {
        Note(error.what());
    }
}

void BuildContext::Note(std::string mistake) {
    const std::lock_guard lock(mutex);
    mistakes.insert(std::move(mistake));
}

void BuildContext::InParallel(size_t count, const std::function<void(size_t)>& job) {
    std::atomic<size_t> next = 0;
    // Three jobs on eight cores start three threads, and no jobs start none. Destroying the
    // threads at the end joins them, so every job has ended on return.
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t index = next++; index < count; index = next++) Attempt([&] { job(index); });
        });
    }
}

void BuildContext::Add(const std::string& path, Product product) {
    const std::lock_guard lock(mutex);
    products[path] = std::move(product);
}

void WriteIfChanged(const std::string& file, std::string_view bytes) {
    if (ReadFile(file) != bytes && !WriteFile(file, bytes)) throw std::runtime_error("cannot write " + file);
}

}  // namespace ember::content_build
