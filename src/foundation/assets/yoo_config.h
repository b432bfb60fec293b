/*
 * Holds the package name, a download address for each of three platforms and the play mode. The
 * initial values are defaults, which Read can replace from the XML root.
 */
#pragma once

#include <string>

#include "engine/assets/data_asset.h"
#include "engine/package/asset_package.h"

namespace ember {

/// Where the asset package comes from: content/resources/YooConfig.xml.
class YooConfig : public DataAsset {
public:
    void Read(const XmlElement& root) override;

    std::string PackageName = "GameData";
    std::string AndroidNetPath = "https://resources.emberloft.example/WXResource/Tessivarn/Android";
    std::string IOSNetPath = "https://resources.emberloft.example/WXResource/Tessivarn/IOS";
    std::string WebNetPath = "https://resources.emberloft.example/WXResource/Tessivarn/Web";
    // The member hides the enum of the same name inside the class, so the type has to be written
    // with its namespace.
    ember::PlayMode PlayMode = ember::PlayMode::Offline;
};

}  // namespace ember
