// The host's store: one SQLite file by default, or one PostgreSQL database that many hosts share. A statement or
// transaction that has returned is committed; a failure throws, and a store that cannot be reached throws
// `Unavailable`.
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

// The store is out of reach for now: the request may be tried again later.
struct Unavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Another host's write met a batch's: the batch was rolled back, and each of its requests is to be run again alone.
// It is no exception of the usual kinds, so that it passes the handlers that turn those into answers.
struct Contention {};

// What one piece of news may hold, well within what PostgreSQL's notifications carry.
inline constexpr std::size_t kMaxNewsBytes = 7000;

class Store {
public:
    using Row = std::vector<std::string>;
    using Arguments = std::initializer_list<std::string_view>;

    virtual ~Store() = default;

    // Parameters are `?`, or `?N` for the Nth.
    virtual std::vector<Row> Run(std::string_view sql, Arguments arguments = {}) = 0;
    // The first column of the first row.
    std::optional<std::string> Value(std::string_view sql, Arguments arguments = {});
    // The same read for each list of arguments, all in one exchange, as a body in the batch would read them; nothing
    // from a store whose reads cost no exchange.
    virtual std::vector<std::vector<Row>> ReadEach(std::string_view /*sql*/,
                                                   const std::vector<std::vector<std::string>>& /*arguments*/) {
        return {};
    }
    // All of `body` or none of it, as if no other host or process wrote meanwhile. It may run more than once.
    virtual void Transact(const std::function<void()>& body) = 0;
    // As `Transact`, for what the players may lose the last moment of when the machine fails, such as chat: it
    // returns without waiting for the disk, which has it a moment later. Outside a batch.
    virtual void TransactUnsynced(const std::function<void()>& body) { Transact(body); }

    // From here each `Transact` is a savepoint in one transaction, and only `CommitBatch` commits them, so that many
    // writes share one wait for the disk. A failed body undoes only itself; inside a batch, the body's statements
    // see what earlier bodies wrote. On a shared store a batch is kept only from other hosts' writes to the rows
    // that it writes too, so a body that reads what others may write at once belongs outside one.
    virtual void StartBatch() = 0;
    // Throws as a commit would, or `Contention`; either way the batch has ended.
    virtual void CommitBatch() = 0;
    virtual void AbandonBatch() = 0;

    // How far the seed has brought the store's contents; 0 for a new store.
    virtual int SeedVersion() = 0;
    virtual void SetSeedVersion(int version) = 0;

    // A store that other hosts share passes news between them: what one announces inside a transaction, every host
    // hears once it has committed, in the order of the commits.
    virtual bool IsShared() const { return false; }
    virtual void Announce(std::string_view /*news*/) {}
    // What was announced since the last call. With `untilOwn`, it first waits for this host's own committed news.
    // An empty piece of news means that some may have been lost, as when the connection was cut.
    virtual std::vector<std::string> Hear(bool /*untilOwn*/) { return {}; }

protected:
    // Set while a batched body runs.
    struct SavepointMark {
        explicit SavepointMark(bool& flag) : flag(flag) { flag = true; }
        ~SavepointMark() { flag = false; }
        bool& flag;
    };
    bool isInSavepoint_ = false;
};

// Makes the folder and the tables when they are missing. An empty folder keeps everything in memory.
// With `replacesDamage`, a damaged file is set aside as "host.sqlite.bad" and a new one begun.
// The log is copied back into the file on a thread of its own, so that no request waits for that, and that thread
// also brings unsynced commits to the disk within a tenth of a second.
class SqliteStore final : public Store {
public:
    explicit SqliteStore(const std::filesystem::path& folder, bool replacesDamage = false);
    ~SqliteStore() override;

    std::vector<Row> Run(std::string_view sql, Arguments arguments = {}) override;
    void Transact(const std::function<void()>& body) override;
    void TransactUnsynced(const std::function<void()>& body) override;
    void StartBatch() override { isBatching_ = true; }
    void CommitBatch() override;
    void AbandonBatch() override;
    int SeedVersion() override;
    void SetSeedVersion(int version) override;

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
    bool isBatching_ = false;
    bool isBatchOpen_ = false;                    // its transaction has begun
    std::unique_ptr<Checkpointer> checkpointer_;  // last, so that it has stopped before the file closes
};

// PostgreSQL when `url` is set, and otherwise SQLite in `folder`.
std::unique_ptr<Store> OpenStore(const std::filesystem::path& folder, const std::string& url,
                                 bool replacesDamage = false);

}  // namespace wk::host
