#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <optional>

#include "engine/base/SettingsFileFormat.h"
#include "server/rooms/RoomServer.h"
#include "server/services/ServicesServer.h"

namespace {

constexpr int LAST_PORT = 65535;

volatile std::sig_atomic_t stopRequested = 0;

void AddRoomOptions(CLI::App& commandLine, RoomServer::Options& options) {
    CLI::App& group = *commandLine.add_option_group("Races");
    const auto add = [&group](const char* name, auto& value, const char* help, int least, int most) {
        group.add_option(name, value, help)->check(CLI::Range(least, most))->capture_default_str();
    };
    constexpr int MOST_PEERS = Wire::Socket::MOST_PEERS;
    add("--port", options.port, "The UDP port; 0 picks a free one", 0, LAST_PORT);
    add("--max-players", options.mostClients, "Connections in all", 1, MOST_PEERS);
    add("--max-per-address", options.mostClientsPerAddress, "Connections from one address", 1, MOST_PEERS);
    add("--max-rooms", options.limits.rooms, "", 1, MOST_PEERS);
    add("--max-packet", options.largestPacket, "Bytes", 512, RoomServer::LARGEST_PACKET_SETTING);
    add("--message-rate", options.messagesPerSecond, "A second, from one player", 20, 100'000);
    add("--max-buffered-calls", options.limits.bufferedCalls, "Kept for latecomers, of one player", 1, 1000);
}

CLI::Option* AddServicesOptions(CLI::App& commandLine, ServicesServer::Options& options) {
    CLI::App& group = *commandLine.add_option_group("Game services");
    CLI::Option* port = group.add_option("--services-port", options.port, "Also serve leaderboards and cloud saves");
    port->check(CLI::Range(0, LAST_PORT));
    group.add_option("--database", options.store.databaseFile, "Their SQLite file")->capture_default_str();
    group.add_option("--remote-config", options.store.configurationFile, "A JSON file of remote configuration");
    // Either one alone would serve plain HTTP while the host believes that it is private.
    CLI::Option* certificate = group.add_option("--certificate", options.certificateFile, "PEM chain, for HTTPS");
    CLI::Option* key = group.add_option("--key", options.keyFile, "Its private key");
    certificate->needs(key);
    key->needs(certificate);
    // None would sign nobody in, with nothing to say why.
    group.add_option("--max-accounts", options.store.mostAccounts)->check(CLI::PositiveNumber)->capture_default_str();
    group.add_option("--request-rate", options.requestsPerSecond, "A second, from one address")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    return port;
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App commandLine("Hosts Brumblo's online races and its game services.", "brumblo-server");
    ServicesServer::Options servicesOptions;
    RoomServer::Options roomOptions;
    commandLine.add_option("--listen", roomOptions.address, "The address to listen on")->capture_default_str();
    AddRoomOptions(commandLine, roomOptions);
    const CLI::Option* servicesPort = AddServicesOptions(commandLine, servicesOptions);
    commandLine.set_config("--settings", "", "A file of option=value lines");
    commandLine.config_formatter(std::make_shared<SettingsFileFormat>());
    // A misspelt line would otherwise leave its option at the default, with nothing to say so.
    commandLine.allow_config_extras(false);
    CLI11_PARSE(commandLine, argc, argv);

    // A second request, from a host who will not wait for the last game-services requests to finish, ends it at once.
    const auto requestStop = [](int) {
        if (stopRequested) std::_Exit(EXIT_FAILURE);
        stopRequested = 1;
    };
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, requestStop);
    // Closing the terminal that it runs in ends it as Ctrl+C does, telling the players rather than leaving their games
    // to wait out the silence; but one that was started to outlive its terminal, with nohup, goes on.
    if (std::signal(SIGHUP, requestStop) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
    std::optional<RoomServer> rooms(std::in_place, roomOptions);
    fmt::print("Races at {}\n", rooms->address());
    servicesOptions.address = roomOptions.address;
    std::optional<ServicesServer> services;
    if (*servicesPort) fmt::print("Game services at {}\n", services.emplace(servicesOptions).url());
    std::fflush(stdout);

    while (!stopRequested) rooms->Serve();
    // The racers are told first: the last requests for the game services may take seconds to finish, and a silent
    // server would be given up by then.
    rooms.reset();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "brumblo-server: {}\n", error.what());
    return EXIT_FAILURE;
}
