#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "engine/assets/data_asset.h"
#include "engine/assets/sprite.h"
#include "engine/audio/clip.h"
#include "engine/scene/template.h"

namespace ember {

/// How one kind of asset is loaded and kept in a cache. A `Sprite`, a `Clip` or a `Template` is its own handle.
template <class T>
struct AssetKind {
    using Handle = T;
    static constexpr const char* folder = std::same_as<T, Sprite> ? "atlases/"
                                          : std::same_as<T, Clip> ? "sound/"
                                                                  : "templates/";

    static std::any Load(std::string_view name) { return T::Find(name); }
    static Handle From(const std::any& cached) {
        const T* asset = std::any_cast<T>(&cached);
        return asset ? *asset : T();
    }
};

template <std::derived_from<DataAsset> T>
struct AssetKind<T> {
    using Handle = std::shared_ptr<T>;
    static constexpr const char* folder = "data/";

    static std::any Load(std::string_view name) { return std::shared_ptr<DataAsset>(LoadDataAsset<T>(name)); }
    static Handle From(const std::any& cached) {
        const auto* asset = std::any_cast<std::shared_ptr<DataAsset>>(&cached);
        return asset ? std::dynamic_pointer_cast<T>(*asset) : nullptr;
    }
};

/// A loaded `T`, which is empty when the asset is missing or of another type.
template <class T>
using Asset = typename AssetKind<T>::Handle;

}  // namespace ember
