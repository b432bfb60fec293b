#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_asset.h"

namespace ember {

/// The bundle files that are shipped with the program. The content build writes it.
class BuildinFileManifest : public DataAsset {
public:
    struct Element {
        std::string PackageName;
        std::string FileName;
        std::string FileCRC32;
    };

    void Read(const XmlElement& root) override;

    std::vector<Element> BuildinFiles;
};

}  // namespace ember
