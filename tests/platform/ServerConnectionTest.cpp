/*
 * Parses server addresses and checks both what is accepted and what is refused; a missing port
 * falls back to 7777, and usable ports run from 1 to 65535.
 */
#include "platform/multiplayer/ServerConnection.h"

#include <gtest/gtest.h>

TEST(ServerConnection, AServerIsNamedByAHostAndAPortThatCanBeUsed) {
    struct Case {
        const char* text;
        std::optional<int> port;  ///< none when the text is refused
    };
    for (auto [text, port] : {Case{"races.example", 7777},
                              {"races.example:1", 1},
                              {"races.example:65535", 65535},
                              {"races.example:0", std::nullopt},
                              {"races.example:65536", std::nullopt},
                              {"races.example:", std::nullopt},
                              {":7777", std::nullopt},
                              {"races.example:7777:1", std::nullopt}}) {
        const auto endpoint = ServerConnection::Endpoint::Parse(text);
        // A refused text turns into nullopt, so one comparison checks both the port and the
        // refusal.
        EXPECT_EQ(endpoint ? std::optional(endpoint->port) : std::nullopt, port) << text;
        EXPECT_TRUE(!endpoint || endpoint->host == "races.example") << text;
    }
}
