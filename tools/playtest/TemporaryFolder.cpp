/*
 * Makes the folder with mkdtemp, which fills in the X's within path_ itself, and removes it on
 * destruction without throwing.
 */
#include "playtest/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "brumblo-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
