/*
 * Reads property lists with libplist and flattens the top dictionary into key and value pairs. The
 * enciphered route goes from the file through Base64 and XXTEA to `Parse`; the XML route hands
 * over a plain resource. A missing file yields no pairs, while a damaged one throws.
 */
#include "services/config/vx_load_plist_config.h"

#include <plist/plist.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/core/folders.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "services/cipher/vx_xxtea.h"

namespace ember {
namespace {

/// Memory that the library allocated for its caller.
template <class T>
std::unique_ptr<T, void (*)(void*)> Adopt(T* memory) {
    // The library hands out such memory from `malloc`, so `delete` would be wrong here.
    return {memory, std::free};
}

// Turns the library's getters, which write through a pointer, into plain return values. `value`
// starts at zero or null in case the getter writes nothing.
template <class T>
T Read(void (*reader)(plist_t, T*), plist_t node) {
    T value{};
    reader(node, &value);
    return value;
}

/// Up to its first NUL. The library's copy asserts when a string holds one, and the bytes that it keeps of such a
/// string may end there, whatever length it gives.
std::string StringOf(plist_t node) {
    uint64_t length = 0;
    const char* text = plist_get_string_ptr(node, &length);
    return text ? std::string(text, strnlen(text, length)) : std::string();
}

std::string ToXml(plist_t node) {
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(node, &xml, &length);
    // The temporary owner lives until the string has been built, so the copy is complete before
    // the buffer is freed.
    return {Adopt(xml).get(), length};
}

EventValue ToValue(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_STRING: return StringOf(node);
        // The comparison makes a real `bool` of the library's byte, so that the flag is not stored
        // as a number.
        case PLIST_BOOLEAN: return Read(plist_get_bool_val, node) != 0;
        case PLIST_UINT: return static_cast<int64_t>(Read(plist_get_uint_val, node));
        case PLIST_REAL: return static_cast<float>(Read(plist_get_real_val, node));
        default: return ToXml(node);
    }
}

}  // namespace

ConfigPairs VxLoadPlistConfig::GetHCConfig(const std::string& configFile, bool sdkConfigFile) {
    return GetAllFromPlist(resourcePath() + configFile, sdkConfigFile);
}

ConfigPairs VxLoadPlistConfig::GetAllFromPlist(const std::string& path, bool sdkConfigFile) {
    const std::optional<std::string> body = ReadFile(path);
    if (!body) {
        // The file name is a digest of the bundle id, so a wrong id looks just like a missing
        // file.
        Log::Error("iOS 加密配置文件不存在或包名不正确");
        return {};
    }
    // As bytes, since a list in binary form would not survive being read as UTF-8.
    const std::optional<std::string> plist = VxXXTEA::DecryptBase64String(*body, VxLoadConfig::FileKey(sdkConfigFile));
    // Reached when the length word is wrong; text that is not Base64 has already thrown the same
    // type.
    if (!plist) throw std::invalid_argument("the property list cannot be deciphered");
    return Parse(*plist);
}

ConfigPairs VxLoadPlistConfig::GetAllFromXML(const std::string& name) {
    if (!PathExists(resourcePath() + name + ".xml")) {
        Log::Error(name + " Not Exist!");
        return {};
    }
    // If the resource itself is missing, the empty text gives no pairs.
    return Parse(ReadFile(App<Folders>().assets + "/resources/" + name + ".xml").value_or(""));
}

ConfigPairs VxLoadPlistConfig::Parse(std::string_view plist) {
    // Lets callers pass empty text for a missing file; the library would produce no dictionary
    // from it, and the check below would throw.
    if (plist.empty()) return {};
    plist_t parsed = nullptr;
    plist_from_memory(plist.data(), static_cast<uint32_t>(plist.size()), &parsed);
    // Frees the whole tree on every way out, including a throw. The entries belong to it, so
    // `ToValue` must copy what it returns.
    const std::unique_ptr<void, decltype(&plist_free)> root(parsed, plist_free);
    // Input that the library cannot parse leaves `parsed` null, which is not a dictionary either
    // and so throws here too.
    if (plist_get_node_type(parsed) != PLIST_DICT) throw std::invalid_argument("the property list is no dictionary");

    const auto entries = Adopt(Read(plist_dict_new_iter, parsed));
    ConfigPairs pairs;
    while (true) {
        char* key = nullptr;
        plist_t value = nullptr;
        // The key is a fresh copy that must be freed, whereas the value is only borrowed from the
        // tree. A null value marks the end.
        plist_dict_next_item(parsed, entries.get(), &key, &value);
        if (!value) return pairs;
        pairs.push_back({Adopt(key).get(), ToValue(value)});
    }
}

}  // namespace ember
