#pragma once

#include <netinet/in.h>

#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

/// A bad connection between one game and a server on this machine: it delays, reorders and loses datagrams both ways.
class LossyRelay {
public:
    struct Weather {
        double delay = 0.0;   ///< seconds, each way
        double jitter = 0.0;  ///< seconds more or less
        double loss = 0.0;    ///< the share of the datagrams
    };

    LossyRelay(const std::string& serverAddress, Weather weather, unsigned seed);
    ~LossyRelay();

    /// To give the game instead of the server's.
    [[nodiscard]] std::string address() const;

private:
    struct Datagram {
        sockaddr_in to;
        std::vector<char> bytes;
    };

    void TakeOne();
    void SendDue();

    Weather weather;
    std::mt19937 random;
    int udp;
    sockaddr_in server;
    sockaddr_in game{};                        ///< where the game last sent from; the server's answers go there
    std::multimap<double, Datagram> inFlight;  ///< by when they are due
    std::jthread thread;
};
