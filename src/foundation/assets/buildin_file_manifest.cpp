/*
 * Appends one entry for each child of the root, in order, without looking at the child's tag.
 */
#include "foundation/assets/buildin_file_manifest.h"

namespace ember {

void BuildinFileManifest::Read(const XmlElement& root) {
    for (const XmlElement& file : root.children) {
        BuildinFiles.push_back({file.Require("PackageName"), file.Require("FileName"), file.Require("FileCRC32")});
    }
}

}  // namespace ember
