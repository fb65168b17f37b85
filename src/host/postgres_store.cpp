/*
 * Keeps the host's store in PostgreSQL, which several hosts may share. Statements run on one
 * connection, while a second one listens for the news that hosts announce to each other. BEGIN,
 * savepoints and announcements are queued by Defer and travel with the next statement through
 * Exchange, which saves round trips; Check then turns errors into a retry, a Refusal or an
 * exception. Transact reruns its body when another host interferes, whereas a batch gathers many
 * bodies into one transaction, each under its own savepoint, and leaves a conflict to its caller
 * as Contention.
 */
#include "host/postgres_store.hpp"

#include <fmt/format.h>
#include <libpq-fe.h>
#include <poll.h>
#include <sodium.h>
#include <array>
#include <thread>

#include "host/message.hpp"

namespace wk::host {
namespace {

using namespace std::chrono_literals;

// Must stay in lower case: LISTEN folds a bare name to lower case, while pg_notify takes its text
// as it is, so with a capital letter the two would not meet.
constexpr const char* kChannel = "wallkeep";
// Counts the first run too: fifty runs with forty-nine pauses between them.
constexpr int kConflictTries = 50;
// How long Hear waits for this host's own announcements before it returns with what it has.
constexpr auto kOwnNewsPatience = 1s;
constexpr auto kListenAgainAfter = 200ms;
// Keeps hosts from migrating at the same time only if they all use this same number.
constexpr std::int64_t kMigrationLock = 0x77616c6c;

// Numbered by their place: a store is brought from the last one it ran to the end, once, by whichever host is first.
constexpr const char* kMigrations[] = {
    R"sql(
    CREATE TABLE documents(root TEXT, key TEXT, json TEXT NOT NULL, PRIMARY KEY(root, key));
    CREATE TABLE operator_writes(id BIGSERIAL PRIMARY KEY, path TEXT NOT NULL);
    CREATE TABLE accounts(id TEXT PRIMARY KEY);
    CREATE TABLE sessions(token_hash TEXT PRIMARY KEY, account TEXT NOT NULL);
    CREATE TABLE identities(provider TEXT, name TEXT, passphrase_hash TEXT NOT NULL,
        account TEXT NOT NULL, PRIMARY KEY(provider, name), UNIQUE(account, provider));
    CREATE TABLE messages(id BIGSERIAL PRIMARY KEY, room TEXT NOT NULL, json TEXT NOT NULL);
    CREATE INDEX messages_by_room ON messages(room, id);
    CREATE TABLE names(name TEXT PRIMARY KEY, key TEXT NOT NULL, account TEXT NOT NULL);
    CREATE INDEX names_by_key ON names(key);
    CREATE INDEX names_by_account ON names(account);
    CREATE TABLE rooms(name TEXT PRIMARY KEY, account TEXT NOT NULL);
    CREATE INDEX rooms_by_account ON rooms(account);
    CREATE TABLE seed(version INTEGER NOT NULL);
    INSERT INTO seed VALUES(0);
    )sql",
    // The counts behind the limits, and the waits after wrong passphrases, so that they hold across hosts.
    R"sql(
    CREATE TABLE recent(kind TEXT NOT NULL, key TEXT NOT NULL, at BIGINT NOT NULL);
    CREATE INDEX recent_by_key ON recent(kind, key, at);
    CREATE TABLE failures(key TEXT PRIMARY KEY, count BIGINT NOT NULL, wait_until BIGINT NOT NULL);
    )sql",
};

// Another host's transaction touched the same rows: this one is run again.
struct Conflict : std::runtime_error {
    Conflict() : std::runtime_error("store: too many conflicts with other hosts") {}
};

// SQLite's "?" and "?N" as PostgreSQL's "$N". The host's statements hold no question mark of their own.
std::string Translated(std::string_view sql) {
    std::string out;
    int next = 0;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        if (sql[i] != '?') {
            out += sql[i];
            continue;
        }
        std::size_t digits = i + 1;
        while (digits < sql.size() && std::isdigit(static_cast<unsigned char>(sql[digits]))) ++digits;
        out += '$';
        out += digits > i + 1 ? std::string(sql.substr(i + 1, digits - i - 1)) : std::to_string(++next);
        // The loop's ++i then lands on the first character after the mark.
        i = digits - 1;
    }
    return out;
}

// Eight bytes give sixteen hex digits. TakeNotifications splits a payload at its first colon and
// first space, so the tag must hold neither.
std::string RandomTag() {
    std::array<unsigned char, 8> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    std::string tag;
    for (const unsigned char byte : bytes) tag += fmt::format("{:02x}", byte);
    return tag;
}

bool IsDone(const PGresult* result) {
    const auto status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

// Copies each value by its length, so the rows outlive the result. A NULL comes out as an empty
// string.
std::vector<Store::Row> Rows(const PGresult* result) {
    std::vector<Store::Row> rows(static_cast<std::size_t>(PQntuples(result)));
    for (int row = 0; row < PQntuples(result); ++row)
        for (int column = 0; column < PQnfields(result); ++column)
            rows[row].emplace_back(PQgetvalue(result, row, column), PQgetlength(result, row, column));
    return rows;
}

// The pointers are good only while `texts` lives unchanged.
std::vector<const char*> Pointers(const std::vector<std::string>& texts) {
    std::vector<const char*> pointers;
    for (const std::string& text : texts) pointers.push_back(text.c_str());
    return pointers;
}

}  // namespace

void PostgresStore::Closer::operator()(pg_conn* connection) const { PQfinish(connection); }
void PostgresStore::ResultCloser::operator()(pg_result* result) const { PQclear(result); }

// The tables must exist before requests use them. A failure to listen is fatal here, whereas later
// on Hear merely returns and leaves it to another call.
PostgresStore::PostgresStore(std::string url) : url_(std::move(url)), instance_(RandomTag()) {
    requests_ = Connect();
    Migrate();
    if (!Listen()) throw Unavailable("store: the database cannot be listened to");
}

PostgresStore::~PostgresStore() = default;

// The connection string may hold a password, so only libpq's own words about it are shown, and none about a string
// that it cannot read, since those quote it.
PostgresStore::Connection PostgresStore::Connect() const {
    char* unreadable = nullptr;
    PQconninfoFree(PQconninfoParse(url_.c_str(), &unreadable));
    if (unreadable) {
        PQfreemem(unreadable);
        throw Unavailable("store: the connection string cannot be read");
    }
    // The URL goes in as "dbname", which the final 1 below tells libpq to expand. Later entries
    // override what the URL says, so the timeout of three seconds holds even if the URL names
    // another.
    const std::array<const char*, 4> keys = {"dbname", "connect_timeout", "application_name", nullptr};
    const std::array<const char*, 4> values = {url_.c_str(), "3", "wallkeep-host", nullptr};
    Connection connection(PQconnectdbParams(keys.data(), values.data(), 1));
    if (PQstatus(connection.get()) != CONNECTION_OK)
        throw Unavailable(fmt::format("store: {}", PQerrorMessage(connection.get())));
    PQsetNoticeProcessor(connection.get(), [](void*, const char*) {}, nullptr);
    // Serialisable becomes the default, so a lone statement from Run is as strict as one inside
    // Transact. Begin names its own level and overrides this.
    const Result set(PQexec(connection.get(),
                            "SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL SERIALIZABLE;"
                            "SET client_encoding = 'UTF8'"));
    if (PQresultStatus(set.get()) != PGRES_COMMAND_OK)
        throw Unavailable(fmt::format("store: {}", PQerrorMessage(connection.get())));
    return connection;
}

// Prepared statements and queued ones belong to the connection they were made for, so both go when
// it is replaced. Within a transaction a new connection cannot stand in, as the earlier statements
// are lost with the old one; the caller gets an exception instead.
pg_conn* PostgresStore::Requests() {
    if (!requests_ || PQstatus(requests_.get()) != CONNECTION_OK) {
        requests_.reset();
        prepared_.clear();
        deferred_.clear();
        if (inTransaction_) throw Unavailable("store: the connection was lost");
        requests_ = Connect();
    }
    return requests_.get();
}

// Read committed, so that a host that waited for the lock sees what the first one made.
void PostgresStore::Migrate() {
    pg_conn* connection = Requests();
    // PQexec with plain text, and not Run, because a migration holds several statements and a
    // prepared one may hold only one.
    const auto run = [connection](const std::string& sql) {
        const Result result(PQexec(connection, sql.c_str()));
        const auto status = PQresultStatus(result.get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw std::runtime_error(fmt::format("store: {}", PQerrorMessage(connection)));
        return PQntuples(result.get()) > 0 ? std::string(PQgetvalue(result.get(), 0, 0)) : std::string();
    };
    run("BEGIN ISOLATION LEVEL READ COMMITTED");
    try {
        run(fmt::format("SELECT pg_advisory_xact_lock({})", kMigrationLock));
        run("CREATE TABLE IF NOT EXISTS migrations(number INTEGER PRIMARY KEY)");
        // A new store gives 0 and runs them all; one that gives 1 starts from kMigrations[1] and
        // records it as 2. Hence migrations may be added at the end but not moved or removed.
        const int done = std::stoi(run("SELECT COALESCE(MAX(number), 0) FROM migrations"));
        for (int number = done + 1; number <= static_cast<int>(std::size(kMigrations)); ++number) {
            run(kMigrations[number - 1]);
            run(fmt::format("INSERT INTO migrations VALUES({})", number));
        }
        // Ends the advisory lock as well, which lasts as long as the transaction. PostgreSQL can
        // undo the creation of tables, so a failed migration leaves none of its work behind.
        run("COMMIT");
    } catch (...) {
        PQclear(PQexec(connection, "ROLLBACK"));
        throw;
    }
}

std::vector<Store::Row> PostgresStore::Run(std::string_view sql, Arguments arguments) {
    std::vector<std::string> texts;
    for (const std::string_view argument : arguments) {
        // libpq takes text as C strings, and PostgreSQL's text holds no null character.
        if (argument.find('\0') != std::string_view::npos) throw Refusal{Status::BadRequest, "a null character"};
        texts.emplace_back(argument);
    }
    // Goes round again only when Check returns false, for a conflict outside a transaction. Inside
    // one the conflict is thrown, because the whole body has to be run again and not just this
    // statement.
    for (int tries = 1;; ++tries) {
        pg_conn* connection = Requests();
        const std::string& name = Prepared(connection, sql);
        std::vector<Result> results = Exchange(connection, {{name, true, Pointers(texts)}});
        if (Check(connection, results[0].get(), tries)) return Rows(results[0].get());
    }
}

// Runs one statement for many argument lists in a single exchange, and returns the rows of each in
// the same order. A null character in one list gives an empty answer for all of them, where Run
// would refuse.
std::vector<std::vector<Store::Row>> PostgresStore::ReadEach(std::string_view sql,
                                                             const std::vector<std::vector<std::string>>& arguments) {
    for (const auto& list : arguments)
        for (const std::string& argument : list)
            if (argument.find('\0') != std::string::npos) return {};
    if (arguments.empty()) return {};
    // The first read of a batch opens its transaction, so that later reads and writes of the batch
    // share one snapshot.
    if (isBatching_ && !isBatchOpen_) {
        Begin("REPEATABLE READ");
        isBatchOpen_ = true;
    }
    pg_conn* connection = Requests();
    const std::string& name = Prepared(connection, sql);
    std::vector<Outgoing> outgoing;
    for (const auto& list : arguments) outgoing.push_back({name, true, Pointers(list)});
    std::vector<std::vector<Row>> all;
    for (const Result& result : Exchange(connection, outgoing)) {
        // Passing the last try makes Check throw on a conflict, so its result needs no look here.
        Check(connection, result.get(), kConflictTries);
        all.push_back(Rows(result.get()));
    }
    return all;
}

// Prepares a statement once per connection and finds it again by its untranslated text. The names
// s0, s1 and so on stay distinct because entries are only added until the map is cleared along
// with the connection. PQprepare is sent at once, ahead of a BEGIN still in the queue, which does
// no harm as prepared statements are not bound to a transaction.
const std::string& PostgresStore::Prepared(pg_conn* connection, std::string_view sql) {
    auto found = prepared_.find(sql);
    if (found == prepared_.end()) {
        std::string name = fmt::format("s{}", prepared_.size());
        const Result made(PQprepare(connection, name.c_str(), Translated(sql).c_str(), 0, nullptr));
        if (PQresultStatus(made.get()) != PGRES_COMMAND_OK) {
            if (PQstatus(connection) != CONNECTION_OK) throw Unavailable("store: the connection was lost");
            throw std::runtime_error(fmt::format("store: {}", PQerrorMessage(connection)));
        }
        found = prepared_.emplace(std::string(sql), std::move(name)).first;
    }
    return found->second;
}

// True for success and false for "run it again"; everything else is thrown. Classes 08 and 57P
// mean a broken connection or a server shutting down, 40001 is a serialisation failure, 40P01 a
// deadlock, and class 22 data that the server rejects, for which the request is blamed.
bool PostgresStore::Check(pg_conn* connection, const pg_result* result, int tries) const {
    if (IsDone(result)) return true;
    const char* field = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    const std::string_view state = field ? field : "";
    if (PQstatus(connection) != CONNECTION_OK || state.starts_with("08") || state.starts_with("57P"))
        throw Unavailable("store: the connection was lost");
    if (state == "40001" || state == "40P01") {
        // Alone, a statement is its own transaction, and is run again.
        if (inTransaction_ || tries >= kConflictTries) throw Conflict();
        return false;
    }
    if (state.starts_with("22")) throw Refusal{Status::BadRequest, "text that the store cannot hold"};
    throw std::runtime_error(fmt::format("store: {}", PQresultErrorMessage(result)));
}

void PostgresStore::Defer(std::string sql, std::vector<std::string> arguments) {
    deferred_.push_back({std::move(sql), std::move(arguments)});
}

// A deferred statement fails only when the transaction has already gone wrong, or the connection has. Everything
// after it in the exchange is then skipped, the savepoints too, so undoing one later fails and the commit with it.
std::vector<PostgresStore::Result> PostgresStore::Exchange(pg_conn* connection, const std::vector<Outgoing>& own) {
    const auto send = [connection](const Outgoing& out) {
        const int count = static_cast<int>(out.values.size());
        const std::string statement(out.statement);
        return out.isPrepared
                   ? PQsendQueryPrepared(connection, statement.c_str(), count, out.values.data(), nullptr, nullptr, 0)
                   : PQsendQueryParams(connection, statement.c_str(), count, nullptr, out.values.data(), nullptr,
                                       nullptr, 0);
    };
    std::vector<Result> results;
    if (deferred_.empty() && own.size() == 1) {
        const Outgoing& out = own[0];
        const std::string statement(out.statement);
        const int count = static_cast<int>(out.values.size());
        results.emplace_back(
            out.isPrepared
                ? PQexecPrepared(connection, statement.c_str(), count, out.values.data(), nullptr, nullptr, 0)
                : PQexecParams(connection, statement.c_str(), count, nullptr, out.values.data(), nullptr, nullptr, 0));
        return results;
    }
    // Emptied before sending, so that a failure cannot leave statements behind to be sent twice.
    // The local copy also keeps alive the strings that Pointers refers to.
    const std::vector<Deferred> deferred = std::exchange(deferred_, {});
    // A connection left halfway through a pipeline cannot be used again, so it is dropped and the
    // next Requests opens another.
    const auto lost = [this] {
        requests_.reset();
        prepared_.clear();
        return Unavailable("store: the connection was lost");
    };
    bool isSent = PQenterPipelineMode(connection) == 1;
    for (const Deferred& early : deferred) isSent = isSent && send({early.sql, false, Pointers(early.arguments)}) == 1;
    for (const Outgoing& out : own) isSent = isSent && send(out) == 1;
    if (!isSent || PQpipelineSync(connection) != 1) throw lost();
    Result failure;
    // Results arrive in the order of sending. With BEGIN and SAVEPOINT queued before one read,
    // rounds 0 and 1 are theirs and round 2 is the read's. PQgetResult ends each statement with a
    // null, which the inner loop has to reach before the next one can begin.
    for (std::size_t i = 0; i < deferred.size() + own.size(); ++i) {
        Result first;
        while (PGresult* next = PQgetResult(connection))
            if (first)
                PQclear(next);
            else
                first.reset(next);
        if (!first) throw lost();
        if (i >= deferred.size())
            results.push_back(std::move(first));
        else if (!failure && !IsDone(first.get()))
            failure = std::move(first);
    }
    const Result sync(PQgetResult(connection));
    if (PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC || PQexitPipelineMode(connection) != 1) throw lost();
    // After a queued statement fails, the server only reports the rest as aborted. The first
    // failure carries the SQLSTATE that Check needs, so it takes the place of the first own
    // result.
    if (failure) results[0] = std::move(failure);
    return results;
}

void PostgresStore::Commit() {
    pg_conn* connection = Requests();
    const std::vector<Result> results = Exchange(connection, {{"COMMIT", false, {}}});
    const Result& result = results[0];
    Check(connection, result.get(), kConflictTries);
    // A transaction that met an error ends in a rollback that still looks like a commit.
    if (std::string_view(PQcmdStatus(result.get())) != "COMMIT")
        throw std::runtime_error("store: the transaction failed");
}

// Only queues the BEGIN, which reaches the server with the next exchange. Numbering of
// announcements starts again from the last committed one.
void PostgresStore::Begin(std::string_view isolation) {
    Requests();  // connected again now, since within the transaction it may not be
    Defer(fmt::format("BEGIN ISOLATION LEVEL {}", isolation));
    inTransaction_ = true;
    announced_ = committed_;
}

void PostgresStore::RollBack() {
    inTransaction_ = false;
    announced_ = committed_;
    deferred_.clear();  // none of it reached the database
    // If the BEGIN was never sent, the server answers with a mere warning, which the notice
    // processor set in Connect swallows.
    if (requests_) PQclear(PQexec(requests_.get(), "ROLLBACK"));
}

// Runs one body of a batch so that its failure undoes that body alone and keeps the earlier ones.
// A conflict spoils the whole transaction, so it leaves as Contention without touching the
// savepoint.
void PostgresStore::TransactInBatch(const std::function<void()>& body) {
    // A failure inside goes on out through the outer one, which undoes it all.
    if (isInSavepoint_) return body();
    const SavepointMark mark(isInSavepoint_);
    const std::uint64_t announced = announced_;
    // Snapshots, since under serialisable reads many writes in one transaction meet another host's on every index
    // page they share, and the batch goes back and again.
    if (!isBatchOpen_) {
        Begin("REPEATABLE READ");
        isBatchOpen_ = true;
    }
    // A fresh number each time lets the handler below recognise its own savepoint in the queue.
    const std::string savepoint = fmt::format("b{}", ++savepoints_);
    const std::size_t queuedAt = deferred_.size();
    Defer("SAVEPOINT " + savepoint);
    try {
        body();
        Defer("RELEASE " + savepoint);
    } catch (const Conflict&) {
        throw Contention{};
    } catch (...) {
        // Announcements after the savepoint are undone with it. Keeping their numbers would have
        // Hear wait for news that does not come.
        announced_ = announced;
        // If the queue was BEGIN and SAVEPOINT b1 and the body failed before an exchange, cutting
        // it back to queuedAt, here 1, leaves just the BEGIN. Once sent, the savepoint is gone
        // from the queue and has to be undone on the server.
        if (queuedAt < deferred_.size() && deferred_[queuedAt].sql == "SAVEPOINT " + savepoint) {
            deferred_.resize(queuedAt);  // nothing of it was sent
        } else {
            Defer("ROLLBACK TO " + savepoint);
            Defer("RELEASE " + savepoint);
        }
        throw;
    }
}

// The open flag is cleared before the commit, so a later AbandonBatch does not roll back a second
// time. Announcements count as committed only once the commit has succeeded.
void PostgresStore::CommitBatch() {
    isBatching_ = false;
    if (!std::exchange(isBatchOpen_, false)) return;
    try {
        Commit();
        inTransaction_ = false;
        committed_ = announced_;
    } catch (const Conflict&) {
        RollBack();
        throw Contention{};
    } catch (...) {
        RollBack();
        throw;
    }
}

void PostgresStore::AbandonBatch() {
    isBatching_ = false;
    if (std::exchange(isBatchOpen_, false)) RollBack();
}

// The body may run up to fifty times, so what it does outside the store must bear repeating.
// Exceptions other than a conflict, a Refusal among them, roll back and go on to the caller.
void PostgresStore::Transact(const std::function<void()>& body) {
    if (isBatching_) return TransactInBatch(body);
    for (int tries = 1;; ++tries) {
        Begin("SERIALIZABLE");
        try {
            body();
            Commit();
            inTransaction_ = false;
            committed_ = announced_;
            return;
        } catch (const Conflict&) {
            RollBack();
            if (tries >= kConflictTries) throw;
            // A short and random pause, so that two hosts do not meet again at once.
            std::this_thread::sleep_for(std::chrono::microseconds(randombytes_uniform(1000U * tries)));
        } catch (...) {
            RollBack();
            throw;
        }
    }
}

int PostgresStore::SeedVersion() { return std::stoi(Value("SELECT version FROM seed").value_or("0")); }
// The first migration put a single row into seed, so no WHERE is needed.
void PostgresStore::SetSeedVersion(int version) { Run("UPDATE seed SET version = ?", {std::to_string(version)}); }

// With committed_ at 7, two announcements in a transaction are numbered 8 and 9, and the commit
// makes committed_ 9. The number also keeps equal news apart, since PostgreSQL merges identical
// notifications of one transaction.
void PostgresStore::Announce(std::string_view news) {
    const std::uint64_t number = std::max(announced_, committed_) + 1;
    std::string payload = fmt::format("{}:{} {}", instance_, number, news);
    if (inTransaction_) {
        // Queued statements skip Translated, hence the "$1" here and the "?" below.
        Defer("SELECT pg_notify($1, $2)", {kChannel, std::move(payload)});
        announced_ = number;
    } else {
        Run("SELECT pg_notify(?, ?)", {kChannel, payload});
        committed_ = number;
    }
}

bool PostgresStore::Listen() {
    try {
        listener_ = Connect();
    } catch (const Unavailable&) {
        listener_.reset();
        return false;
    }
    const Result result(PQexec(listener_.get(), fmt::format("LISTEN {}", kChannel).c_str()));
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) {
        listener_.reset();
        return false;
    }
    return true;
}

// A payload reads "tag:8 news", and the news may itself hold colons and spaces, as only the first
// of each counts. News from every host is passed on, but only this host's own moves heard_.
void PostgresStore::TakeNotifications(std::vector<std::string>& heard) {
    while (PGnotify* notification = PQnotifies(listener_.get())) {
        const std::string_view payload = notification->extra;
        const std::size_t space = payload.find(' ');
        const std::size_t colon = payload.find(':');
        if (space != std::string_view::npos && colon < space) {
            if (payload.substr(0, colon) == instance_)
                heard_ = std::max<std::uint64_t>(
                    heard_, std::stoull(std::string(payload.substr(colon + 1, space - colon - 1))));
            heard.emplace_back(payload.substr(space + 1));
        }
        PQfreemem(notification);
    }
}

// Returns the news that has arrived; with untilOwn it first waits until this host's latest
// committed announcement has come round, or until its patience ends. The caller then also has what
// other hosts announced before that.
std::vector<std::string> PostgresStore::Hear(bool untilOwn) {
    std::vector<std::string> heard;
    const auto now = std::chrono::steady_clock::now();
    if (!listener_ || PQstatus(listener_.get()) != CONNECTION_OK) {
        if (now < nextTry_ || !Listen()) {
            nextTry_ = now + kListenAgainAfter;
            return heard;
        }
        // What was told while nobody listened is lost, this host's own too.
        heard.emplace_back();
        heard_ = committed_;
    }
    const auto deadline = now + kOwnNewsPatience;
    for (;;) {
        if (PQconsumeInput(listener_.get()) == 0) {
            listener_.reset();
            // Lets the next call try to listen again without delay.
            nextTry_ = now;
            return heard;
        }
        TakeNotifications(heard);
        // Rounded up, so that 0.4 ms left is still a wait of 1 ms and not taken for none.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (!untilOwn || heard_ >= committed_ || left <= 0ms) return heard;
        pollfd socket{.fd = PQsocket(listener_.get()), .events = POLLIN, .revents = 0};
        poll(&socket, 1, static_cast<int>(left.count()));
    }
}

// A URL takes precedence over the folder, and replacesDamage matters to SQLite alone.
std::unique_ptr<Store> OpenStore(const std::filesystem::path& folder, const std::string& url, bool replacesDamage) {
    if (!url.empty()) return std::make_unique<PostgresStore>(url);
    return std::make_unique<SqliteStore>(folder, replacesDamage);
}

}  // namespace wk::host
