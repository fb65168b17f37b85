/*
 * Runs the host's SQL on one SQLite connection, with each statement kept prepared under its text,
 * and wraps writes in transactions, or in savepoints of one shared transaction while a batch is
 * on. A file store has a second connection on a thread of its own, which copies the write-ahead
 * log back into the file and syncs the log after unsynced commits. The requests' side only raises
 * flags for that thread, so it never waits there for the disk work. An in-memory store has no such
 * thread. On opening, a damaged file can be moved aside and a fresh one begun.
 */
#include "host/store.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace wk::host {
namespace {

constexpr int kBusyTimeoutMs = 5000;
// SQLite's own default, in pages of the log.
constexpr int kCheckpointPages = 1000;
// How long unsynced commits gather before one wait for the disk takes them all: what a failing machine may lose.
constexpr auto kSyncDelay = std::chrono::milliseconds(100);

// Run at every opening, so each statement must do no harm to a file that already has its tables.
// `IF NOT EXISTS` goes by name alone: a column added here does not reach a table that already
// exists.
constexpr const char* kSchema = R"sql(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA journal_size_limit = 8388608;
    CREATE TABLE IF NOT EXISTS documents(root TEXT, key TEXT, json TEXT NOT NULL, PRIMARY KEY(root, key));
    CREATE TABLE IF NOT EXISTS operator_writes(id INTEGER PRIMARY KEY, path TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS accounts(id TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS sessions(token_hash TEXT PRIMARY KEY, account TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS identities(provider TEXT, name TEXT, passphrase_hash TEXT NOT NULL,
        account TEXT NOT NULL, PRIMARY KEY(provider, name), UNIQUE(account, provider));
    CREATE TABLE IF NOT EXISTS messages(id INTEGER PRIMARY KEY, room TEXT NOT NULL, json TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS messages_by_room ON messages(room, id);
    CREATE TABLE IF NOT EXISTS names(name TEXT PRIMARY KEY, key TEXT NOT NULL, account TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS names_by_key ON names(key);
    CREATE INDEX IF NOT EXISTS names_by_account ON names(account);
    CREATE TABLE IF NOT EXISTS rooms(name TEXT PRIMARY KEY, account TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS rooms_by_account ON rooms(account);
)sql";

constexpr int kSetAsideCopies = 3;

// The newest copy is ".bad", then ".bad.1" and ".bad.2", so that a second damage does not cost the first copy. Each
// keeps its log beside it, where SQLite looks for it.
std::filesystem::path SetAside(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    const auto copy = [&file](int age) { return file.string() + (age == 0 ? ".bad" : fmt::format(".bad.{}", age)); };
    std::error_code ignored;
    // Oldest first, so that each move lands on a name already given up: `.bad.1` becomes `.bad.2`,
    // `.bad` becomes `.bad.1`, and the file itself becomes `.bad`. Missing files are normal here,
    // hence the ignored errors.
    for (int age = kSetAsideCopies - 1; age >= 0; --age) {
        const std::string from = age == 0 ? file.string() : copy(age - 1);
        // The rename below may find no log to move, and the log of an older copy would then stay
        // beside a database it does not belong to.
        fs::remove(copy(age) + "-wal", ignored);
        fs::rename(from + "-wal", copy(age) + "-wal", ignored);
        fs::rename(from, copy(age), ignored);
    }
    fs::remove(file.string() + "-shm", ignored);
    return copy(0);
}

// Other failures, such as a locked or unreadable file, do not count, so they never cause a file to
// be set aside.
bool IsDamage(int result) { return result == SQLITE_CORRUPT || result == SQLITE_NOTADB; }

// SQLite gives its side files the permissions of this one.
std::filesystem::path CreateOwnerOnlyFile(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    const fs::path file = folder / "host.sqlite";
    // Made before SQLite opens it, which would otherwise create it with the process's default
    // permissions. SQLite takes an empty file for a new database. A file that exists keeps the
    // permissions it has.
    if (!fs::exists(file)) {
        std::ofstream(file, std::ios::app).close();
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }
    return file;
}

}  // namespace

// `sqlite3_close` refuses while statements are still unfinalized, so these must go first.
// `statements_` is declared after `database_` and is therefore destroyed before it.
void SqliteStore::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }
void SqliteStore::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

// Done in a request's commit, a checkpoint's writes and syncs would hold up every other request behind it.
class SqliteStore::Checkpointer {
public:
    explicit Checkpointer(const std::filesystem::path& file) : log_(file.string() + "-wal") {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file.c_str(), &opened);
        // Owned before the result is looked at: a failed open usually still yields a handle, which
        // holds the error message and must be closed.
        database_.reset(opened);
        if (result != SQLITE_OK ||
            sqlite3_exec(opened, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(fmt::format("store: {}", sqlite3_errmsg(opened)));
        sqlite3_busy_timeout(opened, kBusyTimeoutMs);
        thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    void Wake() { Mark(isDue_); }
    // After an unsynced commit.
    void SyncSoon() { Mark(isSyncDue_); }

private:
    void Mark(bool& flag) {
        {
            const std::lock_guard lock(mutex_);
            flag = true;
        }
        wake_.notify_one();
    }

    void Run(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // Once a stop is requested, the wait returns what the flags say, so work already marked is
        // still done before the loop ends.
        while (wake_.wait(lock, stop, [this] { return isDue_ || isSyncDue_; })) {
            if (isSyncDue_) {
                // The predicate is never true, so only the time or a stop ends this wait. Commits
                // at 0, 40 and 90 ms thus share one sync at about 100 ms.
                wake_.wait_for(lock, stop, kSyncDelay, [] { return false; });
                // Cleared before the sync, not after: a commit that arrives while the sync runs
                // sets it again and gets another. The lock is let go for the disk work so that
                // `Mark` does not hold up a request.
                isSyncDue_ = false;
                lock.unlock();
                SyncLog();
                lock.lock();
            }
            if (!std::exchange(isDue_, false)) continue;
            lock.unlock();
            // A passive one never keeps a writer waiting; what it leaves, the next one takes.
            sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
        }
        if (isSyncDue_) SyncLog();
    }

    // The log's pages are the file's wherever they were written from, so syncing it here syncs the commits of the
    // requests' connection.
    void SyncLog() const {
        const int log = open(log_.c_str(), O_RDONLY | O_CLOEXEC);
        if (log < 0) return;  // checkpointed away meanwhile
        fdatasync(log);
        // Closing a descriptor drops the process's POSIX locks on that file. SQLite keeps its
        // locks on the database and the `-shm` file, not on the log, so none are lost here.
        close(log);
    }

    std::string log_;
    std::unique_ptr<sqlite3, Closer> database_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    bool isDue_ = false;
    bool isSyncDue_ = false;
    // Last, so that it is stopped and joined before the members it uses are destroyed.
    std::jthread thread_;
};

SqliteStore::SqliteStore(const std::filesystem::path& folder, bool replacesDamage) {
    if (folder.empty()) {
        if (const int result = Open(":memory:", false); result != SQLITE_OK) Fail();
        // No checkpointer: a second connection to ":memory:" would open another, empty database.
        return;
    }
    const std::filesystem::path file = CreateOwnerOnlyFile(folder);
    int result = Open(file, replacesDamage);
    if (replacesDamage && IsDamage(result)) {
        // Closed first, so that SQLite is no longer at work on the files about to be renamed.
        database_.reset();
        const std::filesystem::path aside = SetAside(file);
        fmt::print(stderr, "host: {} is damaged ({}); it is kept as {}, and a new one begun\n",
                   file.filename().string(), sqlite3_errstr(result), aside.filename().string());
        result = Open(CreateOwnerOnlyFile(folder), false);
    }
    if (result != SQLITE_OK) Fail();

    checkpointer_ = std::make_unique<Checkpointer>(file);
    // In place of SQLite's checkpoint after a commit.
    sqlite3_wal_hook(
        database_.get(),
        [](void* checkpointer, sqlite3*, const char*, int pages) {
            if (pages >= kCheckpointPages) static_cast<Checkpointer*>(checkpointer)->Wake();
            // Any other value would make the statement that committed report an error, although
            // its commit stands.
            return SQLITE_OK;
        },
        checkpointer_.get());
}

// Damage in a page that nothing reads at the start would otherwise show only in the middle of play.
int SqliteStore::Open(const std::filesystem::path& file, bool checksPages) {
    sqlite3* opened = nullptr;
    int result = sqlite3_open(file.c_str(), &opened);
    database_.reset(opened);
    if (result != SQLITE_OK) return result;
    // Set before the schema runs, since another process may hold a lock at that moment.
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    result = sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK || !checksPages) return result;
    bool isWhole = true;
    // The check gives a single row "ok", or else a row for each problem, so one other row is
    // enough to clear `isWhole`.
    result = sqlite3_exec(
        opened, "PRAGMA quick_check",
        [](void* whole, int, char** values, char**) {
            *static_cast<bool*>(whole) &= values[0] && std::string_view(values[0]) == "ok";
            return 0;
        },
        &isWhole, nullptr);
    return result == SQLITE_OK && !isWhole ? SQLITE_CORRUPT : result;
}

// Defined here, where `Checkpointer` is complete, as its `unique_ptr` needs for deletion.
SqliteStore::~SqliteStore() = default;

// The message is that of the connection's latest call, so this must follow the failed one
// directly.
void SqliteStore::Fail() const { throw std::runtime_error(fmt::format("store: {}", sqlite3_errmsg(database_.get()))); }

// Entries are never dropped, so values that vary belong in the arguments and not in the text.
sqlite3_stmt* SqliteStore::Prepared(std::string_view sql) {
    if (const auto found = statements_.find(sql); found != statements_.end()) return found->second.get();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK)
        Fail();
    statements_[std::string(sql)].reset(statement);
    return statement;
}

std::vector<Store::Row> SqliteStore::Run(std::string_view sql, Arguments arguments) {
    sqlite3_stmt* statement = Prepared(sql);
    // Also runs when `Fail` throws. A statement left unreset would keep its read open and could
    // not be bound again.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetAtExit(statement, sqlite3_reset);
    int index = 0;
    // A null pointer would bind NULL, which equals nothing in SQL, so an empty view is bound as
    // "". The texts are not copied; they need only last until this call returns.
    for (const std::string_view text : arguments)
        sqlite3_bind_text(statement, ++index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                          SQLITE_STATIC);

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // Fetched before its length, because this call may convert the value to text. A NULL
            // column comes out as an empty string.
            const unsigned char* text = sqlite3_column_text(statement, column);
            row.emplace_back(text, text + sqlite3_column_bytes(statement, column));
        }
    }
    if (result != SQLITE_DONE) Fail();
    return rows;
}

std::optional<std::string> Store::Value(std::string_view sql, Arguments arguments) {
    std::vector<Row> rows = Run(sql, arguments);
    if (rows.empty()) return std::nullopt;
    return std::move(rows[0][0]);
}

int SqliteStore::SeedVersion() { return std::stoi(Value("PRAGMA user_version").value_or("0")); }
void SqliteStore::SetSeedVersion(int version) { Run(fmt::format("PRAGMA user_version = {}", version)); }

void SqliteStore::Transact(const std::function<void()>& body) {
    if (isBatching_) {
        if (!isBatchOpen_) {
            // Begun only by the first body, so a batch without one takes no lock. IMMEDIATE takes
            // the write lock at once, so nothing the body reads can be changed by another writer
            // before it writes.
            Run("BEGIN IMMEDIATE");
            isBatchOpen_ = true;
        }
        // A failure inside goes on out through the outer one, which undoes it all.
        if (isInSavepoint_) return body();
        const SavepointMark mark(isInSavepoint_);
        Run("SAVEPOINT batched");
        try {
            body();
            Run("RELEASE batched");
        } catch (...) {
            // `ROLLBACK TO` leaves the savepoint open, hence the `RELEASE`. Called directly rather
            // than through `Run`, so that a failure here does not replace the exception under way.
            sqlite3_exec(database_.get(), "ROLLBACK TO batched; RELEASE batched", nullptr, nullptr, nullptr);
            throw;
        }
        return;
    }
    // Outside a batch a body must not call `Transact` again: SQLite refuses a BEGIN inside a
    // transaction, and the whole outer one is rolled back.
    Run("BEGIN IMMEDIATE");
    try {
        body();
        Run("COMMIT");
    } catch (...) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// The setting is read as the statement is prepared, so each change is prepared anew.
void SqliteStore::TransactUnsynced(const std::function<void()>& body) {
    // In a batch the commit is left to `CommitBatch`, and a store in memory has nothing to sync.
    if (isBatching_ || !checkpointer_) return Transact(body);
    // In WAL mode a commit at NORMAL writes the log without syncing it. The level cannot be
    // changed inside a transaction, so it is set before and restored after.
    sqlite3_exec(database_.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    const std::unique_ptr<sqlite3, void (*)(sqlite3*)> restoreAtExit(database_.get(), [](sqlite3* database) {
        sqlite3_exec(database, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    });
    Transact(body);
    checkpointer_->SyncSoon();
}

void SqliteStore::CommitBatch() {
    isBatching_ = false;
    // Both flags are down before the commit is tried, so a failure leaves no batch behind, and
    // `AbandonBatch` after it does nothing.
    if (!std::exchange(isBatchOpen_, false)) return;
    try {
        Run("COMMIT");
    } catch (...) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqliteStore::AbandonBatch() {
    isBatching_ = false;
    if (std::exchange(isBatchOpen_, false)) sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace wk::host
