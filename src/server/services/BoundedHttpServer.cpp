/*
 * Runs the HTTP library's server under limits on threads, connections, bytes and time. Once `Bind`
 * has claimed the port, each accepted socket is counted against its peer, serves one request
 * through an `HttpConnection` and is counted out again. The threads share that count under a
 * mutex.
 */
#include "server/services/BoundedHttpServer.h"

#include "engine/base/Guarded.h"
#include "server/services/HttpConnection.h"

namespace {

// At eight connections a peer, it takes at least eight peers to keep all 64 busy with requests.
constexpr std::size_t THREADS = 64;
constexpr std::size_t MOST_CONNECTIONS_OF_A_PEER = 8;
constexpr std::size_t LARGEST_HEAD = 4096;
constexpr std::chrono::seconds TIME_FOR_HEAD{3};
constexpr std::chrono::seconds TIME_FOR_BODY_AND_REPLY{10};

/// The library's own choice shares the port, so a second server would start and quietly take half of the players.
void ClaimPortAlone(socket_t descriptor) {
    const int on = 1;
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
}

}  // namespace

BoundedHttpServer::BoundedHttpServer(std::size_t largestBody, const std::string& certificateFile,
                                     const std::string& keyFile)
    : largestBody(largestBody) {
    // Released because the library takes a raw pointer and deletes the pool itself.
    new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(THREADS).release(); };
    set_socket_options(ClaimPortAlone).set_tcp_nodelay(true).set_payload_max_length(largestBody);
    // `tls` stays null here, which makes every connection a plain one.
    if (certificateFile.empty()) return;

    tls.reset(SSL_CTX_new(TLS_server_method()));
    if (!tls || SSL_CTX_set_min_proto_version(tls.get(), TLS1_2_VERSION) != 1 ||
        SSL_CTX_use_certificate_chain_file(tls.get(), certificateFile.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(tls.get(), keyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(tls.get()) != 1) {
        throw std::runtime_error("cannot use the certificate " + certificateFile + " with the key " + keyFile);
    }
}

int BoundedHttpServer::Bind(const std::string& address, int port) {
    const int bound = port == 0 ? bind_to_any_port(address) : (bind_to_port(address, port) ? port : -1);
    // The library queues only five callers, and any more have to wait a second before they try again.
    if (bound < 0 || ::listen(svr_sock_, SOMAXCONN) != 0)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, port));
    return bound;
}

bool BoundedHttpServer::process_and_close_socket(socket_t descriptor) {
    Guarded("Accepting a connection", [&] {
        // Destroyed at the end of this block, so that a TLS goodbye still goes out before the
        // descriptor is closed below.
        HttpConnection connection(descriptor, tls.get());
        // A peer over its limit gets no reply, just a closed connection. `Leave` is skipped too,
        // as it must only follow an `Enter` that succeeded.
        if (!Enter(connection.peer())) return;
        Guarded("Answering a request", [&] { Serve(connection); });
        Leave(connection.peer());
    });
    return close(descriptor) == 0;
}

void BoundedHttpServer::Serve(HttpConnection& connection) {
    connection.Allow(TIME_FOR_HEAD, LARGEST_HEAD);
    const auto onHeadRead = [&](httplib::Request& request) {
        // A short list of ranges could ask for one reply hundreds of times over.
        request.ranges.clear();
        // Starts a fresh ten seconds for the body, the handler and the reply together; the byte
        // limit counts only what is read.
        connection.Allow(TIME_FOR_BODY_AND_REPLY, largestBody);
    };
    bool closed = false;
    process_request(connection, /*close_connection=*/true, closed, onHeadRead);
}

bool BoundedHttpServer::Enter(const std::string& peer) {
    const std::lock_guard lock(peersMutex);
    // Checked and inserted under one lock, or two threads could both take the eighth place.
    if (peers.count(peer) >= MOST_CONNECTIONS_OF_A_PEER) return false;
    peers.insert(peer);
    return true;
}

void BoundedHttpServer::Leave(const std::string& peer) {
    const std::lock_guard lock(peersMutex);
    // Erasing by iterator removes one entry; erasing by key would forget all of the peer's other
    // connections.
    peers.erase(peers.find(peer));
}
