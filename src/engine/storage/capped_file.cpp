#include "engine/storage/capped_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

/// Writes to the file only where it lies itself, in a folder reached through no link (`OpenFolder`).
class CappedSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    CappedSink(const std::string& path, size_t maxBytes)
        : folder(OpenFolder(fs::path(path).parent_path(), true)),
          name(fs::path(path).filename()),
          fullName(fs::path(path).stem().string() + ".1" + fs::path(path).extension().string()),
          maxBytes(maxBytes) {
        Open();
        if (!file) Log::Error(fmt::format("{} cannot be written: {}", path, std::strerror(errno)));
    }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t text;
        formatter_->format(message, text);
        // A name that the open file gains meanwhile, a backup's say, keeps what it holds and sees no more lines.
        if (file && (HasOtherNames(file.Get()) || (size > 0 && size + text.size() > maxBytes))) StartAnew();
        if (file && write(file.Get(), text.data(), text.size()) > 0) size += text.size();
    }

    void flush_() override {}  // Each line is written at once.

private:
    /// Renaming moves a link planted at the full file's name, and never what it leads to. What cannot be replaced so,
    /// a folder say, keeps its place, and the file is emptied instead: it never outgrows its cap.
    void StartAnew() {
        const bool isMoved = renameat(folder.Get(), name.c_str(), folder.Get(), fullName.c_str()) == 0;
        Open(isMoved ? 0 : O_TRUNC);
    }

    /// Not a file that another name also reaches, which the lines would fill as well.
    void Open(int moreFlags = 0) {
        const int flags = O_WRONLY | O_CREAT | O_APPEND | moreFlags;
        file = folder ? OpenInFolderAt(folder.Get(), name, flags) : Descriptor();
        struct stat status {};
        size = file && fstat(file.Get(), &status) == 0 ? static_cast<size_t>(status.st_size) : 0;
    }

    Descriptor folder;
    std::string name;
    /// What the file becomes once it is full.
    std::string fullName;
    size_t maxBytes;
    Descriptor file;
    size_t size = 0;
};

}  // namespace

CappedFile::CappedFile(const std::string& path, size_t maxBytes) : writer(std::make_shared<spdlog::logger>(path)) {
    writer->sinks().push_back(std::make_shared<CappedSink>(path, maxBytes));
    writer->set_pattern("%v");
    // The usual handler would fill the terminal while the disk is full.
    writer->set_error_handler([](const std::string&) {});
}

void CappedFile::AppendLine(std::string_view line) {
    writer->log(spdlog::level::info, spdlog::string_view_t(line.data(), line.size()));
}

}  // namespace ember
