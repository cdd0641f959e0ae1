#include <fmt/core.h>

#include <pthread.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <optional>

#include "engine/base/SettingsFileFormat.h"
#include "server/rooms/RoomServer.h"
#include "server/services/ServicesServer.h"

namespace {

constexpr int LAST_PORT = 65535;

/// The signals that stop the server: SIGTERM, Ctrl+C and the closing of its terminal. They are held back from every
/// thread, and the main loop takes them between its turns, so that none can slip in between a look and a wait.
class StopSignals {
public:
    StopSignals() {
        sigemptyset(&signals);
        sigaddset(&signals, SIGTERM);
        sigaddset(&signals, SIGINT);
        // One started to outlive its terminal, with nohup, goes on when the terminal closes.
        struct sigaction hangUp {};
        sigaction(SIGHUP, nullptr, &hangUp);
        if (hangUp.sa_handler != SIG_IGN) sigaddset(&signals, SIGHUP);
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    }

    [[nodiscard]] bool Arrived() const {
        const timespec now{};
        return sigtimedwait(&signals, nullptr, &now) > 0;
    }

    /// From now on another SIGTERM or Ctrl+C ends the program at once, for a host who will not wait for the last
    /// requests. A closed terminal hangs up more than once, the shell passing it on and the system sending it again as
    /// the shell ends, so a hang-up is never a second request.
    void EndAtOnceOnTheNext() const {
        for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { std::_Exit(EXIT_FAILURE); });
        if (sigismember(&signals, SIGHUP) == 1) std::signal(SIGHUP, SIG_IGN);
        pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
    }

private:
    sigset_t signals{};
};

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
    AddSettingsFile(commandLine, "");
    CLI11_PARSE(commandLine, argc, argv);

    // Before any thread starts, so that every thread holds them back.
    const StopSignals stopSignals;
    std::optional<RoomServer> rooms(std::in_place, roomOptions);
    fmt::print("Races at {}\n", rooms->address());
    servicesOptions.address = roomOptions.address;
    std::optional<ServicesServer> services;
    if (*servicesPort) fmt::print("Game services at {}\n", services.emplace(servicesOptions).url());
    std::fflush(stdout);

    while (!stopSignals.Arrived()) rooms->Serve();
    stopSignals.EndAtOnceOnTheNext();
    // The racers are told first: the last requests for the game services may take seconds to finish, and a silent
    // server would be given up by then.
    rooms.reset();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "brumblo-server: {}\n", error.what());
    return EXIT_FAILURE;
}
