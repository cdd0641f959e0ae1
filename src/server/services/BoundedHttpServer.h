#pragma once

#include <httplib.h>

#include <memory>
#include <mutex>
#include <set>

class HttpConnection;

/// An HTTP or HTTPS server that no one peer can stall or fill. A connection carries one request, whose head and body
/// are each bounded in size and in time, and a peer may hold only a few of the threads at once.
class BoundedHttpServer final : public httplib::Server {
public:
    /// Plain HTTP for an empty `certificateFile`. Throws `std::runtime_error` for one that cannot be used.
    BoundedHttpServer(std::size_t largestBody, const std::string& certificateFile, const std::string& keyFile);

    /// Port 0 picks a free one. Returns the port; throws `std::runtime_error` when it cannot be had.
    int Bind(const std::string& address, int port);

private:
    bool process_and_close_socket(socket_t descriptor) override;
    void Serve(HttpConnection& connection);
    [[nodiscard]] bool Enter(const std::string& peer);
    void Leave(const std::string& peer);

    std::size_t largestBody;
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> tls{nullptr, SSL_CTX_free};
    std::mutex peersMutex;
    std::multiset<std::string> peers;  ///< once for each connection that is being served
};
