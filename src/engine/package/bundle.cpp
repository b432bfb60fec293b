/*
 * Packs files into a zip archive behind a digest header, and reads such archives back from memory.
 * Pack builds the whole bundle in a buffer. Open loads and checks all the bytes before libzip sees
 * them, then keeps them beside the archive, from which Read unpacks one file at a time. OpenAsync
 * runs the same Open on another thread.
 */
#include "engine/package/bundle.h"

#include <fmt/core.h>
#include <zip.h>

#include <ctime>
#include <future>
#include <stdexcept>

#include "engine/core/digest.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/core/run_mode.h"
#include "engine/storage/files.h"

namespace ember {
namespace {

/// Guards memory against an archive that claims more than any asset needs.
constexpr size_t maxAssetSize = 256 << 20;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

// The bytes are not copied or freed by the source, so they must outlive it.
Source MemorySource(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// The archive holds a reference of its own to `source`.
zip_t* OpenArchive(const Source& source, int flags) {
    zip_t* archive = zip_open_from_source(source.get(), flags, nullptr);
    // A successful open takes over the caller's reference. The extra one lets the `Source` free
    // its own as usual, and lets Pack read the buffer after the archive has closed.
    if (archive) zip_source_keep(source.get());
    return archive;
}

/// Zip stores local dates, so this is the same one in every time zone.
std::time_t FixedDate() {
    // Noon on 1 January 2000, local time; mktime works out daylight saving itself.
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&date);
}

void AddFile(zip_t* archive, const std::string& path, std::string_view bytes) {
    // The archive takes over the source but reads it only in zip_close, so `bytes` must stay alive
    // until then.
    const auto index = zip_file_add(archive, path.c_str(), MemorySource(bytes).release(), ZIP_FL_ENC_UTF_8);
    if (index < 0) throw std::runtime_error(fmt::format("cannot pack {}: {}", path, zip_strerror(archive)));
    // These formats are compressed already, and deflating them again would cost time for next to
    // no gain.
    const bool isCompressed = path.ends_with(".png") || path.ends_with(".ogg");
    zip_set_file_compression(archive, index, isCompressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    zip_file_set_mtime(archive, index, FixedDate(), 0);
}

std::string ReadAll(zip_source_t* source) {
    zip_stat_t stat;
    if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0) return {};
    std::string bytes(stat.size, '\0');
    zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    return bytes;
}

std::shared_ptr<const std::string> CheckedBytes(const BundleFile& file) {
    const auto bytes = file.bytes ? file.bytes : std::make_shared<std::string>(ReadFile(file.loadPath).value_or(""));
    return file.info.Matches(*bytes) ? bytes : nullptr;
}

}  // namespace

void Bundle::Discard::operator()(zip* archive) const {
    zip_discard(archive);
}

std::string Bundle::Pack(const std::map<std::string, std::string>& files) {
    Source buffer = MemorySource({});
    std::unique_ptr<zip, Discard> archive(OpenArchive(buffer, ZIP_TRUNCATE));
    // When several threads pack at once, the library now and then takes a new buffer for a read-only one (about one
    // build in thirty); a buffer made afresh has always been taken.
    for (int tries = 1; !archive && tries < 4; ++tries) {
        buffer = MemorySource({});
        archive.reset(OpenArchive(buffer, ZIP_TRUNCATE));
    }
    if (!archive) throw std::runtime_error("cannot start an archive in memory");
    // The map hands over its paths in sorted order, which, with the fixed date, keeps the output
    // the same for the same files.
    for (const auto& [path, bytes] : files) AddFile(archive.get(), path, bytes);
    // A failed close leaves the archive allocated, and Discard then frees it as the exception
    // leaves.
    if (zip_close(archive.get()) != 0) throw std::runtime_error(zip_strerror(archive.get()));
    std::ignore = archive.release();  // Closing has freed it.
    const std::string data = ReadAll(buffer.get());
    // The digest's 32 hex digits are the header that `headerSize` stands for.
    return Md5Hex(data) + data;
}

std::unique_ptr<Bundle> Bundle::Open(const BundleFile& file, size_t offset) {
    auto bundle = std::make_unique<Bundle>();
    // The archive reads straight from these bytes. They are declared before it in the class, so
    // they are destroyed after it.
    bundle->bytes = CheckedBytes(file);
    if (bundle->bytes && offset < bundle->bytes->size()) {
        bundle->archive.reset(OpenArchive(MemorySource(std::string_view(*bundle->bytes).substr(offset)), ZIP_RDONLY));
    }
    if (bundle->archive) return bundle;
    Log::Error(fmt::format("the bundle {} is missing or damaged", file.info.file));
    return nullptr;
}

Routine Bundle::OpenAsync(BundleFile file, size_t offset, std::unique_ptr<Bundle>& opened) {
    auto opening = std::async(std::launch::async, Open, std::move(file), offset);
    // At least one frame passes in any case. A scripted run then waits in get() below, so that
    // opening takes the same number of frames however slow the disk is.
    do {
        co_await NextFrame();
    } while (!App<RunMode>().scripted && opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    opened = opening.get();
}

std::optional<std::string> Bundle::Read(const std::string& path) const {
    zip_stat_t stat;
    // The limit is 268,435,456 bytes, checked before any memory is set aside for the contents.
    if (zip_stat(archive.get(), path.c_str(), 0, &stat) != 0 || stat.size > maxAssetSize) return std::nullopt;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), stat.index, 0),
                                                                  zip_fclose);
    std::string contents(stat.size, '\0');
    if (!file || zip_fread(file.get(), contents.data(), stat.size) != std::ssize(contents)) return std::nullopt;
    return contents;
}

}  // namespace ember
