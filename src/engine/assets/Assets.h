#pragma once

#include <span>
#include <typeinfo>

#include "engine/assets/DataNode.h"

/// A file that an asset is being loaded from.
struct AssetFile {
    std::string path;      ///< as the game asks for it: no folder of the installation, no extension
    std::string fileName;  ///< `path` with its extension, for messages
    std::string location;  ///< on disk

    /// The last step of `path`.
    [[nodiscard]] std::string name() const { return path.substr(path.rfind('/') + 1); }
    [[nodiscard]] std::string ReadBytes() const;
    [[nodiscard]] DataNode ReadJson() const;
    /// Throws `ContentError`.
    [[noreturn]] void Fail(std::string_view problem) const;
};

/// Shared, read-only content by path, such as "Cameras/Chase Camera". Main thread only.
///
/// Any type that Fields.h can read is loaded from JSON, and its `assetName`, if it has one, is set to the file's name.
/// A type with a format of its own declares
///     static constexpr std::array<std::string_view, 1> EXTENSIONS{".png"};
///     static std::shared_ptr<T> Load(const AssetFile& file);
/// A missing asset reads as null, silently. A malformed one is logged as an error and reads as null.
namespace Assets {

/// Forgets every loaded asset. Earlier folders are searched first.
void SetRoots(std::vector<std::string> folders);

/// The first file that holds `path`, trying each folder with each of `extensions` in turn. Nothing for a path that
/// would reach outside the folders.
[[nodiscard]] std::optional<AssetFile> Locate(std::string_view path, std::span<const std::string_view> extensions);

/// The paths of the assets in a folder and below it, sorted.
[[nodiscard]] std::vector<std::string> List(std::string_view folder, std::span<const std::string_view> extensions);

/// Drops the assets that nothing else holds.
void ReleaseUnused();

namespace Detail {

using Loader = std::shared_ptr<void> (*)(const AssetFile&);

inline constexpr std::string_view JSON[] = {".json"};

std::shared_ptr<void> LoadFresh(std::string_view path, std::span<const std::string_view> extensions, Loader loader);
std::shared_ptr<const void> LoadShared(const std::type_info& type, std::string_view path,
                                       std::span<const std::string_view> extensions, Loader loader);

template <class T>
constexpr std::span<const std::string_view> ExtensionsOf() {
    if constexpr (requires { T::EXTENSIONS; }) {
        return T::EXTENSIONS;
    } else {
        return JSON;
    }
}

template <class T>
std::shared_ptr<void> LoadAs(const AssetFile& file) {
    if constexpr (requires { T::Load(file); }) {
        return std::const_pointer_cast<T>(std::shared_ptr<const T>(T::Load(file)));
    } else {
        auto asset = std::make_shared<T>();
        if constexpr (requires { asset->assetName; }) asset->assetName = file.name();
        Read(file.ReadJson(), *asset);
        return asset;
    }
}

}  // namespace Detail

template <class T>
[[nodiscard]] std::shared_ptr<const T> Load(std::string_view path) {
    return std::static_pointer_cast<const T>(
        Detail::LoadShared(typeid(T), path, Detail::ExtensionsOf<T>(), &Detail::LoadAs<T>));
}

/// Reads the file anew, for an owner who will change what it gets.
template <class T>
[[nodiscard]] std::shared_ptr<T> LoadCopy(std::string_view path) {
    return std::static_pointer_cast<T>(Detail::LoadFresh(path, Detail::ExtensionsOf<T>(), &Detail::LoadAs<T>));
}

/// `LoadCopy` for an asset that the game cannot do without: throws `ContentError` when it is missing or malformed.
template <class T>
[[nodiscard]] T Require(std::string_view path) {
    const std::shared_ptr<T> asset = LoadCopy<T>(path);
    if (!asset) throw ContentError("The asset \"" + std::string(path) + "\" is missing or malformed");
    return std::move(*asset);
}

/// The paths in a folder and below it whose files could hold a `T`.
template <class T>
[[nodiscard]] std::vector<std::string> List(std::string_view folder) {
    return List(folder, Detail::ExtensionsOf<T>());
}

template <class T>
[[nodiscard]] std::vector<std::shared_ptr<const T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<const T>> assets;
    for (const std::string& path : List<T>(folder)) {
        if (auto asset = Load<T>(path)) assets.push_back(std::move(asset));
    }
    return assets;
}

}  // namespace Assets
