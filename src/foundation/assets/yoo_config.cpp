/*
 * Fills the package settings from the XML root, taking the play mode as a number that is checked
 * before it becomes an enum value.
 */
#include "foundation/assets/yoo_config.h"

namespace ember {

void YooConfig::Read(const XmlElement& root) {
    root.Read("PackageName", PackageName);
    root.Read("AndroidNetPath", AndroidNetPath);
    root.Read("IOSNetPath", IOSNetPath);
    root.Read("WebNetPath", WebNetPath);

    int mode = static_cast<int>(PlayMode);
    root.Read("PlayMode", mode);
    // The lowest value allowed is 0 and the highest is one below the enum's count, so a number
    // equal to the count fails.
    if (mode < 0 || mode >= enumCount<ember::PlayMode>) root.FailValue("PlayMode", ToText(mode));
    PlayMode = static_cast<ember::PlayMode>(mode);
}

}  // namespace ember
