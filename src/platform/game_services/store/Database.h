#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

/// An SQLite file. Each statement is a transaction that survives a crash whole or not at all.
/// Failures throw `std::runtime_error`.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;

    struct Row {
        std::vector<Value> columns;

        [[nodiscard]] std::int64_t Number(std::size_t index) const { return std::get<std::int64_t>(columns.at(index)); }
        [[nodiscard]] const std::string& Text(std::size_t index) const {
            return std::get<std::string>(columns.at(index));
        }
    };

    explicit Database(const std::string& file);

    /// Values reach a statement only as bound parameters, which is why `sql` can only be a literal.
    template <std::size_t LENGTH>
    std::vector<Row> Run(const char (&sql)[LENGTH], std::initializer_list<Value> parameters = {}) {
        return RunPrepared(sql, parameters);
    }

private:
    std::vector<Row> RunPrepared(const char* sql, std::initializer_list<Value> parameters);
    void Check(int result) const;

    std::string file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};
