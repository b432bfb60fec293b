#include "engine/storage/capped_file.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include "engine/core/log.h"

namespace ember {

CappedFile::CappedFile(const std::string& path, size_t maxBytes) : writer(std::make_shared<spdlog::logger>(path)) {
    try {
        writer->sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, maxBytes, 1));
    } catch (const spdlog::spdlog_ex& error) {
        Log::Error(error.what());
    }
    writer->set_pattern("%v");
    writer->flush_on(spdlog::level::info);
    // The usual handler would fill the terminal while the disk is full.
    writer->set_error_handler([](const std::string&) {});
}

void CappedFile::AppendLine(std::string_view line) {
    writer->log(spdlog::level::info, spdlog::string_view_t(line.data(), line.size()));
}

}  // namespace ember
