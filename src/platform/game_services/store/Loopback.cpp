/*
 * Recognises this machine by the text of a host, without looking any name up.
 */
#include "platform/game_services/store/Loopback.h"

#include <arpa/inet.h>

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "::1";
}
