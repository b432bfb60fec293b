#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/xml_element.h"
#include "engine/core/type_name.h"

namespace ember {

/// Settings or tables in an XML file whose root element is named for the class, as in `<Matter>`.
class DataAsset {
public:
    virtual ~DataAsset() = default;
    /// Throws `ContentError` when the file is wrong.
    virtual void Read(const XmlElement& root) = 0;
};

namespace detail {

std::optional<XmlElement> ReadPackagedData(std::string_view name);
std::optional<XmlElement> ReadBuiltInData(std::string_view name);

template <std::derived_from<DataAsset> T>
std::shared_ptr<T> MakeDataAsset(const std::optional<XmlElement>& root) {
    if (!root || root->tag != TypeName(typeid(T))) return nullptr;
    auto asset = std::make_shared<T>();
    asset->Read(*root);
    return asset;
}

}  // namespace detail

/// Reads content/data/NAME.xml from the mounted content. Null when it is missing or of another type.
template <class T>
std::shared_ptr<T> LoadDataAsset(std::string_view name) {
    return detail::MakeDataAsset<T>(detail::ReadPackagedData(name));
}

/// The same for content/resources/NAME.xml, which is shipped outside the package and never updated.
template <class T>
std::shared_ptr<T> LoadBuiltInAsset(std::string_view name) {
    return detail::MakeDataAsset<T>(detail::ReadBuiltInData(name));
}

}  // namespace ember
