#pragma once

#include <cstddef>

#include "platform/game_services/store/Account.h"

/// Where requests to the game services go: a store in this process, or one behind a server. Bodies are JSON objects.
///
///     sign-in         {}                                            claims the name if it is free
///     report-score    {board, score}                                keeps the player's best
///     scores          {board} -> {rows: [{rank, name, score}]}      the best, then the player's own if not among them
///     achieve         {id}
///     achievements    {} -> {ids: []}
///     open-snapshot   {name} -> {description, secondsPlayed}
///     read-snapshot   {name} -> {content}                           base64; empty for a new name
///     commit-snapshot {name, description, secondsPlayed, content}   ignored if the stored one was played longer
///     configuration   {} -> the remote configuration                needs no account
class ServicesEndpoint {
public:
    static constexpr std::size_t LARGEST_BODY = 512 * 1024;

    /// Numbered as in HTTP.
    enum class Status {
        Unreachable = 0,
        Ok = 200,
        BadRequest = 400,
        Unauthorized = 401,
        NotFound = 404,
        TooLarge = 413,
        TooManyRequests = 429,
        InternalError = 500,
    };

    struct Request {
        std::string operation;
        Account account;
        std::string body = "{}";
    };

    struct Reply {
        Status status = Status::Ok;
        std::string body = "{}";
    };

    virtual ~ServicesEndpoint() = default;

    /// Blocks until there is an answer, and never throws.
    [[nodiscard]] virtual Reply Send(const Request& request) = 0;
};
