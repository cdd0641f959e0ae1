/*
 * Finds asset files in the root folders, loads them and keeps the shared ones on shelves by type
 * and path. `LoadShared` looks on the shelf first and otherwise goes through `LoadFresh`, which
 * locates the file and runs the type's loader; copies go straight to `LoadFresh`. Loaders report
 * bad content by throwing `ContentError`, which ends there as a log entry and a null.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <typeindex>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

// The stream opens at its end, so its position is the file's size, and is then wound back for
// reading.
std::string AssetFile::ReadBytes() const {
    std::ifstream stream(location, std::ios::binary | std::ios::ate);
    if (!stream) Fail("cannot be read");
    std::string bytes(static_cast<std::size_t>(stream.tellg()), '\0');
    if (!stream.seekg(0).read(bytes.data(), std::ssize(bytes))) Fail("cannot be read");
    return bytes;
}

DataNode AssetFile::ReadJson() const {
    return DataNode::Parse(ReadBytes(), fileName);
}

void AssetFile::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", fileName, problem));
}

namespace Assets {
namespace {

using Shelf = std::map<std::string, std::shared_ptr<const void>, std::less<>>;

std::vector<std::string> roots;
// One path loaded as two types has two entries. A null entry records that loading gave nothing.
std::map<std::type_index, Shelf> shelves;

// Two dots in a row are refused anywhere, even inside a name such as "a..b".
bool StaysInsideRoot(std::string_view path) {
    return !path.empty() && !path.starts_with('/') && path.find("..") == std::string_view::npos;
}

}  // namespace

void SetRoots(std::vector<std::string> folders) {
    // What was found, or not found, in the old folders says nothing about the new ones. Assets
    // still held elsewhere live on with their holders.
    shelves.clear();
    roots = std::move(folders);
}

std::optional<AssetFile> Locate(std::string_view path, std::span<const std::string_view> extensions) {
    if (!StaysInsideRoot(path)) return std::nullopt;
    // Folders count before extensions: a file in the first folder with the last extension wins
    // over one in the second folder with the first.
    for (const std::string& root : roots) {
        for (const std::string_view extension : extensions) {
            const std::string fileName = fmt::format("{}{}", path, extension);
            const std::string location = fmt::format("{}/{}", root, fileName);
            if (std::error_code error; fs::is_regular_file(location, error)) {
                return AssetFile{std::string(path), fileName, location};
            }
        }
    }
    return std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::span<const std::string_view> extensions) {
    // The set sorts the paths and merges those that occur in several roots.
    std::set<std::string> paths;
    for (const std::string& root : roots) {
        // With an error code, a root that lacks the folder gives an empty walk instead of an
        // exception.
        std::error_code missingFolder;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, missingFolder)) {
            if (std::ranges::find(extensions, entry.path().extension().string()) == extensions.end()) continue;
            paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

void ReleaseUnused() {
    // Releasing one asset can leave those that it held unused in turn.
    for (std::size_t released = 1; released > 0;) {
        released = 0;
        for (auto& [type, shelf] : shelves) {
            // A count of 1 is the shelf's own hold. Null entries count 0 and go too, so an asset
            // that was missing is looked for again afterwards.
            released += std::erase_if(shelf, [](const auto& entry) { return entry.second.use_count() <= 1; });
        }
    }
}

std::shared_ptr<void> Detail::LoadFresh(std::string_view path, std::span<const std::string_view> extensions,
                                        Loader loader) {
    const std::optional<AssetFile> file = Locate(path, extensions);
    try {
        return file ? loader(*file) : nullptr;
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

std::shared_ptr<const void> Detail::LoadShared(const std::type_info& type, std::string_view path,
                                               std::span<const std::string_view> extensions, Loader loader) {
    // A loader may load further assets: a `std::map` keeps this reference and the entry below
    // valid while others are added. It must not call `SetRoots` or `ReleaseUnused`, which would
    // erase the entry being filled.
    Shelf& shelf = shelves[type];
    if (const auto entry = shelf.find(path); entry != shelf.end()) return entry->second;
    // Shelved as absent while it loads, so that an asset which refers to itself is a dangling reference, not a loop.
    const auto entry = shelf.emplace(path, nullptr).first;
    // A failure stays shelved as null, so asking again neither searches the folders nor logs the
    // error a second time.
    return entry->second = LoadFresh(path, extensions, loader);
}

}  // namespace Assets
