#pragma once

#include <httplib.h>

#include <chrono>
#include <memory>

/// One accepted socket, plain or under TLS, with an allowance of time and of bytes to read. However slowly or
/// endlessly the peer sends, every call fails once either has run out. It does not close the socket.
class HttpConnection final : public httplib::Stream {
public:
    /// `tls` is null for plain HTTP. The handshake is part of the first read.
    HttpConnection(int descriptor, SSL_CTX* tls);
    ~HttpConnection() override;

    /// From now on, in place of what was left.
    void Allow(std::chrono::milliseconds time, std::size_t bytes);

    /// Who is calling. An IPv6 peer is known by its /64 network, every address of which is its own to use.
    [[nodiscard]] const std::string& peer() const { return peer_; }

    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    [[nodiscard]] bool is_readable() const override { return bytesLeft > 0 && is_writable(); }
    [[nodiscard]] bool is_writable() const override { return std::chrono::steady_clock::now() < deadline; }
    void get_remote_ip_and_port(std::string& address, int&) const override { address = peer_; }
    void get_local_ip_and_port(std::string& address, int&) const override { address.clear(); }
    [[nodiscard]] socket_t socket() const override { return descriptor; }

private:
    /// Repeats `attempt` until it moves some bytes; -1 when it fails or the time is up.
    ssize_t Transfer(short direction, const std::function<ssize_t()>& attempt);
    /// The poll events that a failed attempt is waiting for; 0 when it has failed for good.
    [[nodiscard]] short Awaited(ssize_t result, short direction) const;

    int descriptor;
    std::string peer_;
    std::unique_ptr<SSL, void (*)(SSL*)> session;
    std::chrono::steady_clock::time_point deadline;
    std::size_t bytesLeft = 0;
};
