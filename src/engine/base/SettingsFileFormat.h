#pragma once

#include <CLI/CLI.hpp>

#include <istream>
#include <vector>

/// The settings file: option=value lines, as the command line's parser reads them, with a `#` outside single or double
/// quotes beginning a comment.
class SettingsFileFormat : public CLI::ConfigTOML {
public:
    SettingsFileFormat();

    std::vector<CLI::ConfigItem> from_config(std::istream& input) const override;
};
