/*
 * Carries one connection, plain or TLS, under the deadline and byte allowance that `Allow` sets.
 * Reads and writes go through `Transfer`, which tries without blocking and, when the socket is not
 * ready, polls for whatever `Awaited` names. An error, the end of input and a passed deadline all
 * come back as -1.
 */
#include "server/services/HttpConnection.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>

#include <array>

namespace {

constexpr std::size_t IPV6_NETWORK_BYTES = 8;

std::string PeerOf(int descriptor) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    getpeername(descriptor, reinterpret_cast<sockaddr*>(&address), &length);

    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET6) {
        in6_addr host = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
        // Clears the half that a host can choose for itself, so that a whole /64 network counts as
        // one peer. Mapped IPv4 addresses are spared, because their distinguishing bytes lie in
        // that half and all of them would become one.
        if (!IN6_IS_ADDR_V4MAPPED(&host)) std::fill(host.s6_addr + IPV6_NETWORK_BYTES, std::end(host.s6_addr), 0);
        inet_ntop(AF_INET6, &host, text.data(), text.size());
    } else {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text.data(), text.size());
    }
    return text.data();
}

}  // namespace

HttpConnection::HttpConnection(int descriptor, SSL_CTX* tls)
    : descriptor(descriptor), peer_(PeerOf(descriptor)), session(tls ? SSL_new(tls) : nullptr, SSL_free) {
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) | O_NONBLOCK);
    if (!tls) return;
    if (!session || SSL_set_fd(session.get(), descriptor) != 1) throw std::runtime_error("cannot start a TLS session");
    // The handshake runs inside the first read, and so under its deadline.
    SSL_set_accept_state(session.get());
}

HttpConnection::~HttpConnection() {
    // OpenSSL treats a shutdown during an unfinished handshake as an error.
    if (session && SSL_is_init_finished(session.get())) SSL_shutdown(session.get());
}

void HttpConnection::Allow(std::chrono::milliseconds time, std::size_t bytes) {
    // A fixed moment, so a peer that trickles single bytes gains no time by it.
    deadline = std::chrono::steady_clock::now() + time;
    bytesLeft = bytes;
}

ssize_t HttpConnection::read(char* data, size_t size) {
    if (bytesLeft == 0) return -1;
    // With 100 bytes left, a read of 4096 is cut to 100, and once those have come the next one
    // fails.
    size = std::min(size, bytesLeft);
    const ssize_t count = Transfer(POLLIN, [&] {
        return session ? SSL_read(session.get(), data, static_cast<int>(size)) : recv(descriptor, data, size, 0);
    });
    if (count > 0) bytesLeft -= static_cast<std::size_t>(count);
    return count;
}

ssize_t HttpConnection::write(const char* data, size_t size) {
    // Not every caller in the library comes back for the rest of a short write.
    for (std::string_view rest(data, size); !rest.empty();) {
        // `rest` stays unchanged until an attempt succeeds, so a TLS write is repeated with the
        // same bytes, as OpenSSL requires.
        const ssize_t count = Transfer(POLLOUT, [&] {
            return session ? SSL_write(session.get(), rest.data(), static_cast<int>(rest.size()))
                           : send(descriptor, rest.data(), rest.size(), MSG_NOSIGNAL);
        });
        if (count < 0) return -1;
        rest.remove_prefix(static_cast<std::size_t>(count));
    }
    return static_cast<ssize_t>(size);
}

ssize_t HttpConnection::Transfer(short direction, const std::function<ssize_t()>& attempt) {
    using namespace std::chrono;
    for (auto now = steady_clock::now(); now < deadline; now = steady_clock::now()) {
        // An error that this thread's last connection left in the queue would be taken for this one's.
        if (session) ERR_clear_error();
        const ssize_t result = attempt();
        if (result > 0) return result;

        pollfd awaited{descriptor, Awaited(result, direction), 0};
        if (awaited.events == 0) break;
        // Rounded up, since a last fraction of a millisecond would otherwise become 0 and make the
        // loop spin. The result is not needed: the next attempt or the deadline decides.
        poll(&awaited, 1, static_cast<int>(ceil<milliseconds>(deadline - now).count()));
    }
    return -1;
}

short HttpConnection::Awaited(ssize_t result, short direction) const {
    if (!session) return result < 0 && (errno == EAGAIN || errno == EINTR) ? direction : short{0};
    // TLS may have to read before it can write, or the reverse, so its own wish replaces
    // `direction`.
    switch (SSL_get_error(session.get(), static_cast<int>(result))) {
        case SSL_ERROR_WANT_READ: return POLLIN;
        case SSL_ERROR_WANT_WRITE: return POLLOUT;
        default: return 0;
    }
}
