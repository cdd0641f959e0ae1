#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

/// A TCP port of this machine that something listens on, for as long as this lives. The system completes the
/// connections made to it whether or not they are ever accepted.
class LoopbackListener {
public:
    LoopbackListener() : descriptor(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{AF_INET, 0, {inet_addr("127.0.0.1")}, {}};
        socklen_t length = sizeof(address);
        EXPECT_EQ(bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        EXPECT_EQ(listen(descriptor, 1), 0);
        EXPECT_EQ(getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length), 0);
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackListener() { close(descriptor); }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    [[nodiscard]] std::uint16_t port() const { return port_; }
    /// Waits for the next connection and hands it over, to be closed by the caller.
    [[nodiscard]] int Accept() const { return accept(descriptor, nullptr, nullptr); }

private:
    int descriptor;
    std::uint16_t port_ = 0;
};
