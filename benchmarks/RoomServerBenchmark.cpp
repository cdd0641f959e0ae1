/*
 * Starts the race server as a child program, fills its rooms from several threads, and times how
 * long each relayed state is on its way. Every crowd must have joined before the timing starts; it
 * then sends on a fixed schedule and listens between the sends. A state carries its sending time
 * as its last value, and whoever receives it subtracts that from the same process's clock. The
 * crowds share nothing while they run, and their results are pooled after their threads have
 * ended, so no locks are needed.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <thread>

#include "karts/control/VehicleController.h"
#include "platform/multiplayer/ServerConnection.h"
#include "support/ChildProgram.h"

namespace {

using Wire::Socket;

// One thread cannot keep up with what 2,000 players hear, and would be measuring itself.
constexpr int CROWDS = 4;
constexpr int PLAYERS = 500;  // in each
// Has to divide PLAYERS evenly: each socket is made for 500 / 2 = 250 of them.
constexpr int SOCKETS = 2;
constexpr int STATES_PER_SECOND = 10;
constexpr int STRAIGHT_ON_THE_GAS = VehicleController::Packed::STEERING_STEPS | VehicleController::Packed::ACCEL;

// Seconds.
constexpr double RACING_TIME = 5.0;
constexpr double PATIENCE = 60.0;
constexpr double STRAGGLERS_TIME = 1.0;

/// Players in full rooms, who send what racing games send and time the states that reach them.
class Crowd {
public:
    explicit Crowd(Socket::Address server) : server(server) {
        for (int i = 0; i < SOCKETS; ++i) sockets.emplace_back(PLAYERS / SOCKETS);
    }

    /// A few at a time, as players come.
    void Join() {
        constexpr int MOST_AT_ONCE = 50;
        const double deadline = Wire::SteadySeconds() + PATIENCE;
        // Keeps at most 50 players dialled but not yet in a room: with 30 joined, it dials up to
        // the 80th. Listen is what raises the joined count, so it runs after each batch. Past the
        // deadline the loop just ends, and HasJoined tells the difference.
        for (int dialled = 0; joined < PLAYERS && Wire::SteadySeconds() < deadline; Listen()) {
            while (dialled < std::min(PLAYERS, joined + MOST_AT_ONCE)) sockets[dialled++ % SOCKETS].Connect(server);
        }
    }

    [[nodiscard]] bool HasJoined() const { return joined == PLAYERS; }

    void Race() {
        constexpr int RATE = PLAYERS * STATES_PER_SECOND;
        const double start = Wire::SteadySeconds();
        // The number due follows from the time elapsed, so a slow pass is made up for in the next:
        // at 0.01 s 50 states are due, at 5 s all 25,000. The last second only listens, for states
        // still on their way.
        for (double elapsed = 0.0; elapsed < RACING_TIME + STRAGGLERS_TIME; elapsed = Wire::SteadySeconds() - start) {
            while (sent < std::min(elapsed, RACING_TIME) * RATE) SendNext();
            Listen();
        }
    }

    int sent = 0;
    std::vector<double> delays;  ///< seconds, of every state that has arrived

private:
    // Takes the players in turn and finds each one's connection the way Join dealt them out:
    // player 7 is peer 3 of socket 1.
    void SendNext() {
        const int player = sent % PLAYERS;
        const auto send = [&](const Wire::Request& request) {
            sockets[player % SOCKETS].Send(player / SOCKETS, Wire::Encode(request));
        };
        // The clock's reading has to stay the last value, since Hear takes it from there.
        send(Wire::SendState{11, 0.0, {STRAIGHT_ON_THE_GAS, Vector2(), Vector2(), 90.0f, 1, Wire::SteadySeconds()}});
        // Each player asks for the time in one round of ten, which is once a second, and the
        // players are spread over the rounds: player 3 asks in rounds 7, 17 and so on.
        if ((sent++ / PLAYERS + player) % STATES_PER_SECOND == 0) send(Wire::AskTime{});
    }

    void Listen() {
        for (Socket& socket : sockets) {
            while (const auto event = socket.Poll()) Hear(socket, *event);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }

    void Hear(Socket& socket, const Socket::Event& event) {
        if (event.kind == Socket::Event::Kind::Connected) socket.Send(event.peer, Wire::Encode(Wire::CreateRoom{}));
        if (event.kind != Socket::Event::Kind::Received) return;
        const Wire::Notice notice = Wire::DecodeNotice(event.bytes).value();
        joined += std::holds_alternative<Wire::Joined>(notice);
        if (const auto* state = std::get_if<Wire::State>(&notice)) {
            delays.push_back(Wire::SteadySeconds() - std::get<double>(state->values.back()));
        }
    }

    Socket::Address server;
    std::vector<Socket> sockets;
    int joined = 0;
};

// Finds the peak resident memory that Linux keeps for a process, which has to be still running.
// 51200 kB gives 50; without the entry the result is 0.
double PeakMegabytesOf(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0.0;
    status >> kilobytes;
    return kilobytes / 1024.0;
}

/// The aim: nothing lost, the 99th percentile under 10 ms, and under 100 MB. The delays include the crowd's own.
void RelayFiveHundredRaces(benchmark::State& state) {
    // Port 0 lets the system choose a free one, so the real port is read from what the server
    // prints. All 2,000 players come from one address, hence the raised limit.
    ChildProgram server("brumblo-server", {"--port", "0", "--max-per-address", std::to_string(CROWDS * PLAYERS)});
    const auto endpoint = ServerConnection::Endpoint::Parse(server.ReadAfter("Races at ")).value();
    std::vector<Crowd> crowds;
    for (int i = 0; i < CROWDS; ++i) {
        crowds.emplace_back(Socket::Address::Resolve(endpoint.host, endpoint.port).value());
    }
    // Returns only when every crowd is done, because the threads join as their vector goes out of
    // scope.
    const auto together = [&](auto action) {
        std::vector<std::jthread> threads;
        for (Crowd& crowd : crowds) threads.emplace_back(action, std::ref(crowd));
    };
    together(std::mem_fn(&Crowd::Join));
    if (!std::ranges::all_of(crowds, &Crowd::HasJoined)) return state.SkipWithError("not everybody found a room");

    for (auto _ : state) together(std::mem_fn(&Crowd::Race));

    std::vector<double> delays;
    std::ptrdiff_t expected = 0;
    for (const Crowd& crowd : crowds) {
        delays.insert(delays.end(), crowd.delays.begin(), crowd.delays.end());
        // Counts on full rooms, where a state goes to everybody but its sender.
        expected += crowd.sent * (Wire::MOST_PLAYERS - 1);
    }
    std::ranges::sort(delays);
    // Needs the delays sorted. Of 200 delays, the 99th percentile is the one at index 198; with
    // none at all, at() throws.
    const auto percentileMs = [&](int percent) { return 1000.0 * delays.at(delays.size() * percent / 100); };
    state.counters["relayed"] = static_cast<double>(delays.size());
    state.counters["lost"] = static_cast<double>(expected - std::ssize(delays));
    state.counters["delayMsP50"] = percentileMs(50);
    state.counters["delayMsP99"] = percentileMs(99);
    state.counters["serverMb"] = PeakMegabytesOf(server.id());
}
// Once only: sent is not reset, so a second race would find its 25,000 states already sent.
BENCHMARK(RelayFiveHundredRaces)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
