#pragma once

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Application.h"
#include "engine/base/SettingsFileFormat.h"
#include "engine/base/Text.h"
#include "platform/game_services/store/Account.h"
#include "platform/multiplayer/ServerConnection.h"

/// Adds the options that the game and the playtest tool have in common.
inline void AddGameOptions(CLI::App& commandLine, Application::Options& options) {
    static constexpr int SMALLEST_SIDE = 64;
    static constexpr int LARGEST_SIDE = 8192;
    const auto setSize = [&options](const std::string& text) {
        const std::vector<std::string> sides = Text::Split(text, 'x');
        options.width = Text::Parse<int>(sides.front()).value_or(0);
        options.height = Text::Parse<int>(sides.back()).value_or(0);
        const auto [shorter, longer] = std::minmax(options.width, options.height);
        if (sides.size() != 2 || shorter < SMALLEST_SIDE || longer > LARGEST_SIDE) {
            throw CLI::ValidationError(
                "--size",
                fmt::format("give a width and a height from {} to {}, such as 1280x720", SMALLEST_SIDE, LARGEST_SIDE));
        }
    };
    // Left empty, the folder would put the profile wherever the game was started from, and the account at the root.
    commandLine.add_option("--data-dir", options.dataFolder, "Where the profile is kept")
        ->type_name("DIR")
        ->check([](const std::string& folder) { return folder.empty() ? "name the folder for the saves" : ""; });
    // Refused here, as a mistyped services address is, rather than found out only when the player looks for a race.
    commandLine.add_option("--server", options.server, "The brumblo-server to race on")
        ->type_name("HOST[:PORT]")
        ->check([](const std::string& server) {
            return server.empty() || ServerConnection::Endpoint::Parse(server)
                       ? ""
                       : "give a host, and a port from 1 to 65535";
        });
    commandLine.add_option("--services", options.services, "Shared leaderboards and cloud saves")->type_name("URL");
    commandLine.add_option("--services-ca", options.servicesAuthority, "Trust this certificate for them")
        ->check(CLI::ExistingFile);
    commandLine.add_option("--name", options.playerName, "What to call a new account")
        ->check([](const std::string& name) {
            return Account::IsValidName(name) ? "" : "use up to 16 letters, digits, _ and -";
        });
    commandLine.add_option_function<std::string>("--size", setSize, "Of the screen (1280x720)")->type_name("WxH");
    commandLine.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return app->get_name() + ": " + error.what() + " (see --help)\n";
    });
}
