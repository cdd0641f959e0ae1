#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

/// Gives a file new contents so that a crash at any moment leaves either the old contents or the new, never a mix.
/// The text goes to a draft beside the file, readable by its owner alone, and reaches the disk before the draft is
/// renamed over the file. On failure the draft is gone and the file is as it was. Making the rename itself durable
/// takes a sync of the folder, which is the caller's to do.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view text);
/// The same for `file` relative to the folder open as `folder`. The file stays in that folder when the folder is moved
/// meanwhile, and once the folder is removed nothing is written, even when a new one of its name has taken its place.
[[nodiscard]] std::error_code ReplaceFile(int folder, const std::filesystem::path& file, std::string_view text);
