#pragma once

#include <CLI/CLI.hpp>

#include <istream>
#include <memory>
#include <string>
#include <vector>

/// The settings file: option=value lines, as the command line's parser reads them, with a `#` outside single or double
/// quotes beginning a comment.
class SettingsFileFormat : public CLI::ConfigTOML {
public:
    SettingsFileFormat();

    std::vector<CLI::ConfigItem> from_config(std::istream& input) const override;
};

/// Lets the options stand in a settings file too, which the command line's own options overrule. A line that names no
/// option is refused, since a misspelt one would otherwise leave its option at the default with nothing to say so.
inline void AddSettingsFile(CLI::App& commandLine, const std::string& defaultFile) {
    commandLine.config_formatter(std::make_shared<SettingsFileFormat>());
    commandLine.set_config("--settings", defaultFile, "A file of option=value lines");
    commandLine.allow_config_extras(false);
}
