// The host's one SQLite file. A statement or transaction that has returned is on the disk; a failure throws.
// The log is copied back into the file on a thread of its own, so that no request waits for that.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace wk::host {

class Store {
public:
    using Row = std::vector<std::string>;
    using Arguments = std::initializer_list<std::string_view>;

    // Makes the folder and the tables when they are missing. An empty folder keeps everything in memory.
    // With `replacesDamage`, a damaged file is set aside as "host.sqlite.bad" and a new one begun.
    explicit Store(const std::filesystem::path& folder, bool replacesDamage = false);
    ~Store();

    std::vector<Row> Run(std::string_view sql, Arguments arguments = {});
    // The first column of the first row.
    std::optional<std::string> Value(std::string_view sql, Arguments arguments = {});
    // All of `body` or none of it, with other processes' writes kept out meanwhile.
    void Transact(const std::function<void()>& body);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    class Checkpointer;

    // SQLite's result; with `checksPages`, SQLITE_CORRUPT also for a damaged page that the schema did not touch.
    int Open(const std::filesystem::path& file, bool checksPages);
    sqlite3_stmt* Prepared(std::string_view sql);
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, Closer> database_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> statements_;
    std::unique_ptr<Checkpointer> checkpointer_;  // last, so that it has stopped before the file closes
};

}  // namespace wk::host
