/*
 * Answers game-services requests from an SQLite database that is opened on first need. Send passes
 * a request to Answer, which finds the operation, takes the lock, checks the account against its
 * stored token hash and runs the operation's function with the player's id. Those functions return
 * the JSON of the reply, or throw, and Send turns what is thrown into a status. The configuration
 * takes a path of its own, with neither account nor lock.
 */
#include "platform/game_services/store/ServicesStore.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "platform/game_services/store/Base64.h"

namespace {

using Json = nlohmann::json;
using Status = ServicesEndpoint::Status;

constexpr std::size_t LONGEST_LABEL = 100;   ///< bytes of a name or a description
constexpr std::int64_t ROWS_OF_A_BOARD = 6;  ///< the best; the player's own follows when it is not among them

// Of one account.
constexpr std::int64_t MOST_BOARDS = 8;
constexpr std::int64_t MOST_ACHIEVEMENTS = 64;
constexpr std::int64_t MOST_SNAPSHOTS = 4;

// Thrown from within an operation to end it; Send replies with the status. It is not a
// std::exception, so it needs its own catch.
struct Refusal {
    Status status;
};

/// One signed-in player's request.
struct Call {
    Database& database;
    std::int64_t player;
    const Json& body;

    [[nodiscard]] std::string Text(const char* key, std::size_t longest = LONGEST_LABEL) const {
        // A missing key or a value that is not a string throws a JSON exception, which Send
        // answers with BadRequest.
        const auto& text = body.at(key).get_ref<const std::string&>();
        if (text.size() > longest) throw Refusal{Status::TooLarge};
        return text;
    }

    [[nodiscard]] std::int64_t Count(const char* key) const {
        const Json& number = body.at(key);
        // Refuses -1, 1.5 and "7" alike.
        if (!number.is_number_unsigned()) throw Refusal{Status::BadRequest};
        // SQLite's integers are signed, so anything above INT64_MAX is stored as INT64_MAX instead
        // of turning negative.
        return static_cast<std::int64_t>(std::min<std::uint64_t>(number.get<std::uint64_t>(), INT64_MAX));
    }
};

// Takes a count that leaves out the row about to be written. A player with 8 boards can thus still
// improve any of them, while a ninth finds 8 others and is refused.
void RequireRoom(const std::vector<Database::Row>& othersCounted, std::int64_t most) {
    if (othersCounted.front().Number(0) >= most) throw Refusal{Status::TooLarge};
}

Json ReportScore(const Call& call) {
    const std::string board = call.Text("board");
    RequireRoom(call.database.Run("SELECT count(*) FROM scores WHERE player = ? AND board != ?", {call.player, board}),
                MOST_BOARDS);
    // A score that is equal or lower leaves the row as it is, and the reply is the same.
    call.database.Run(
        "INSERT INTO scores VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET score = excluded.score WHERE excluded.score > "
        "score",
        {call.player, board, call.Count("score")});
    return Json::object();
}

Json Scores(const Call& call) {
    Json rows = Json::array();
    for (const Database::Row& row : call.database.Run(
             "SELECT rank, name, score FROM ("
             "  SELECT player, score, rank() OVER (ORDER BY score DESC) AS rank,"
             "         row_number() OVER (ORDER BY score DESC, player) AS line FROM scores WHERE board = ?"
             ") JOIN accounts ON id = player WHERE line <= ? OR player = ? ORDER BY line",
             {call.Text("board"), ROWS_OF_A_BOARD, call.player})) {
        rows.push_back({{"rank", row.Number(0)}, {"name", row.Text(1)}, {"score", row.Number(2)}});
    }
    return {{"rows", rows}};
}

Json Achieve(const Call& call) {
    const std::string id = call.Text("id");
    RequireRoom(call.database.Run("SELECT count(*) FROM achievements WHERE player = ? AND id != ?", {call.player, id}),
                MOST_ACHIEVEMENTS);
    // Achieving the same thing twice succeeds and changes nothing.
    call.database.Run("INSERT OR IGNORE INTO achievements VALUES (?, ?)", {call.player, id});
    return Json::object();
}

Json Achievements(const Call& call) {
    Json ids = Json::array();
    for (const auto& row : call.database.Run("SELECT id FROM achievements WHERE player = ?", {call.player})) {
        ids.push_back(row.Text(0));
    }
    return {{"ids", ids}};
}

Json OpenSnapshot(const Call& call) {
    const auto rows =
        call.database.Run("SELECT description, seconds_played FROM snapshots WHERE player = ? AND name = ?",
                          {call.player, call.Text("name")});
    // Opening writes nothing; a new name gets its row with the first commit.
    return {{"description", rows.empty() ? "" : rows[0].Text(0)},
            {"secondsPlayed", rows.empty() ? 0 : rows[0].Number(1)}};
}

Json ReadSnapshot(const Call& call) {
    const auto rows = call.database.Run("SELECT content FROM snapshots WHERE player = ? AND name = ?",
                                        {call.player, call.Text("name")});
    return {{"content", rows.empty() ? "" : rows[0].Text(0)}};
}

Json CommitSnapshot(const Call& call) {
    const std::string name = call.Text("name");
    const std::string content = call.Text("content", ServicesEndpoint::LARGEST_BODY);
    // Decoded only as a check; the text is stored as it came, and ReadSnapshot returns it
    // unchanged.
    if (!Base64::Decode(content)) throw Refusal{Status::BadRequest};
    RequireRoom(call.database.Run("SELECT count(*) FROM snapshots WHERE player = ? AND name != ?", {call.player, name}),
                MOST_SNAPSHOTS);
    // On equal time the newcomer wins: over a stored 100 seconds, a commit with 100 replaces it
    // and one with 99 is dropped, though both get the same reply.
    call.database.Run(
        "INSERT INTO snapshots VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT DO UPDATE "
        "SET description = ?3, seconds_played = ?4, content = ?5 WHERE ?4 >= seconds_played",
        {call.player, name, call.Text("description"), call.Count("secondsPlayed"), content});
    return Json::object();
}

// The work of "sign-in" is done by Register before the lookup here is used. Its entry keeps Answer
// from replying NotFound.
const std::map<std::string, Json (*)(const Call&)> OPERATIONS{
    {"sign-in", [](const Call&) { return Json::object(); }},
    {"report-score", ReportScore},
    {"scores", Scores},
    {"achieve", Achieve},
    {"achievements", Achievements},
    {"open-snapshot", OpenSnapshot},
    {"read-snapshot", ReadSnapshot},
    {"commit-snapshot", CommitSnapshot},
};

}  // namespace

void ServicesStore::Open() {
    Database opened(options.databaseFile);
    // NOCASE makes "Ann" and "ann" one name, both for uniqueness and when Answer looks it up.
    opened.Run(
        "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, name TEXT UNIQUE COLLATE NOCASE, token_hash "
        "TEXT)");
    opened.Run(
        "CREATE TABLE IF NOT EXISTS scores (player INTEGER, board TEXT, score INTEGER, PRIMARY KEY (player, board))");
    opened.Run("CREATE TABLE IF NOT EXISTS achievements (player INTEGER, id TEXT, PRIMARY KEY (player, id))");
    opened.Run(
        "CREATE TABLE IF NOT EXISTS snapshots (player INTEGER, name TEXT, description TEXT, seconds_played INTEGER, "
        "content TEXT, PRIMARY KEY (player, name))");
    // Set only once all tables exist, so after a failure the next request tries again from the
    // start.
    database = std::move(opened);
}

ServicesEndpoint::Reply ServicesStore::Send(const Request& request) {
    if (request.operation == "configuration") return Configuration();
    if (request.body.size() > LARGEST_BODY) return {Status::TooLarge};
    try {
        return Answer(request);
    } catch (const Refusal& refusal) {
        return {refusal.status};
    } catch (const Json::exception&) {
        return {Status::BadRequest};
    } catch (const std::exception& error) {
        Log::Error("The game-services store failed: {}", error.what());
        return {Status::InternalError};
    }
}

ServicesEndpoint::Reply ServicesStore::Answer(const Request& request) {
    const auto operation = OPERATIONS.find(request.operation);
    if (operation == OPERATIONS.end()) return {Status::NotFound};
    if (!request.account.IsWellFormed()) return {Status::Unauthorized};

    // Held until the operation is done, so no other request through this store comes between
    // counting rows and inserting one.
    const std::lock_guard lock(mutex);
    if (!database) Open();
    if (request.operation == "sign-in") Register(request.account);
    const auto accounts = database->Run("SELECT id, token_hash FROM accounts WHERE name = ?", {request.account.name});
    // An unknown name and a wrong token get the same answer. The body is parsed only after this.
    if (accounts.empty() || !request.account.Matches(accounts[0].Text(1))) return {Status::Unauthorized};
    return {Status::Ok, operation->second({*database, accounts[0].Number(0), Json::parse(request.body)}).dump()};
}

ServicesEndpoint::Reply ServicesStore::Configuration() const {
    std::ifstream file(options.configurationFile);
    // Without the file the reply is the default one, Ok with an empty object.
    if (!file) return {};
    std::string text(LARGEST_BODY, '\0');
    text.resize(static_cast<std::size_t>(file.read(text.data(), std::ssize(text)).gcount()));
    return {Status::Ok, text};
}

// Adds nothing if the name is taken or the store is full, and reports neither. Answer's check
// decides: the owner of the name passes, while another token or a name that found no room is
// Unauthorized.
void ServicesStore::Register(const Account& account) {
    database->Run(
        "INSERT OR IGNORE INTO accounts (name, token_hash) SELECT ?, ? WHERE (SELECT count(*) FROM accounts) < ?",
        {account.name, account.TokenHash(), options.mostAccounts});
}
