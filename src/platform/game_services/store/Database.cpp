/*
 * Runs SQL on one SQLite connection and turns failures into exceptions that name the file. A
 * statement is prepared, its parameters are bound in order, and its rows are copied out before it
 * is finalized, so results do not depend on the connection afterwards.
 */
#include "platform/game_services/store/Database.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;

// A null destructor tells SQLite not to copy the text, so the value must outlive the statement's
// run. Places count from 1.
int Bind(sqlite3_stmt* statement, int place, const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, place, *number);
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text(statement, place, text.data(), static_cast<int>(text.size()), nullptr);
}

Database::Value ColumnOf(sqlite3_stmt* statement, int column) {
    // Whatever is not text is read as an integer, so a NULL arrives as 0.
    if (sqlite3_column_type(statement, column) != SQLITE_TEXT) return sqlite3_column_int64(statement, column);
    const unsigned char* text = sqlite3_column_text(statement, column);
    return std::string(text, text + sqlite3_column_bytes(statement, column));
}

/// SQLite refuses a file whose whole path is longer than it allows, which a deep folder of non-Latin names soon is,
/// and says only that it cannot open it.
void RefuseIfTooLong(const std::string& file) {
    const sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    std::error_code unknown;
    const std::size_t length = std::filesystem::absolute(file, unknown).string().size();
    if (!files || unknown || length <= static_cast<std::size_t>(files->mxPathname)) return;
    throw std::runtime_error(file + ": its path is " + std::to_string(length) + " bytes long, and the store can open " +
                             std::to_string(files->mxPathname) + " at most; move it to a folder with a shorter path");
}

}  // namespace

Database::Database(const std::string& file) : file(file), connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails. It is owned before the checks
    // so that it gets closed, and Check takes the message from it.
    connection.reset(opened);
    // This returns quietly if the path is not to blame, and Check then reports SQLite's own
    // message.
    if (result != SQLITE_OK) RefuseIfTooLong(file);
    Check(result);
    sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
    Run("PRAGMA journal_mode = WAL");
}

std::vector<Database::Row> Database::RunPrepared(const char* sql, std::initializer_list<Value> parameters) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr));
    // Finalizes the statement also when binding or a step throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    for (int place = 1; const Value& parameter : parameters) Check(Bind(prepared, place++, parameter));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            row.columns.push_back(ColumnOf(prepared, column));
        }
    }
    // The loop ends on SQLITE_DONE or on an error, and only the latter throws.
    Check(result);
    return rows;
}

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw std::runtime_error(file + ": " + sqlite3_errmsg(connection.get()));
}
