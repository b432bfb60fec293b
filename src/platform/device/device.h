#pragma once

#include <string>

namespace ember::platform {

enum class RuntimePlatform { Android, IPhonePlayer, OSXPlayer, LinuxPlayer };

/// What the machine says of itself.
class Device {
public:
    virtual ~Device() = default;

    virtual RuntimePlatform Platform() const = 0;
    virtual std::string UniqueIdentifier() const = 0;
    /// By its English name: "English", "ChineseSimplified", "Russian".
    virtual std::string SystemLanguage() const = 0;
    /// The two letters of the current culture's language: "en".
    virtual std::string LanguageCode() const = 0;
};

}  // namespace ember::platform
