// The store that many hosts share: one PostgreSQL database, reached through libpq. Transactions are serialisable, so
// every rule holds across hosts as on one, and batches read one snapshot, so that two hosts' batches conflict only on
// a row that both write; news passes between hosts as PostgreSQL's notifications. Statements whose answers nobody
// waits for, such as savepoints and news, go with the next one that is waited for, in one exchange.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/store.hpp"

struct pg_conn;
struct pg_result;

namespace wk::host {

class PostgresStore final : public Store {
public:
    // Throws `Unavailable` when the database cannot be reached, and brings its schema up to date.
    explicit PostgresStore(std::string url);
    ~PostgresStore() override;

    std::vector<Row> Run(std::string_view sql, Arguments arguments = {}) override;
    std::vector<std::vector<Row>> ReadEach(std::string_view sql,
                                           const std::vector<std::vector<std::string>>& arguments) override;
    void Transact(const std::function<void()>& body) override;
    void StartBatch() override { isBatching_ = true; }
    void CommitBatch() override;
    void AbandonBatch() override;
    int SeedVersion() override;
    void SetSeedVersion(int version) override;

    bool IsShared() const override { return true; }
    void Announce(std::string_view news) override;
    std::vector<std::string> Hear(bool untilOwn) override;

private:
    struct Closer {
        void operator()(pg_conn* connection) const;
    };
    using Connection = std::unique_ptr<pg_conn, Closer>;
    struct ResultCloser {
        void operator()(pg_result* result) const;
    };
    using Result = std::unique_ptr<pg_result, ResultCloser>;
    // A statement whose answer nobody waits for: it goes with the next one that is waited for.
    struct Deferred {
        std::string sql;
        std::vector<std::string> arguments;
    };

    Connection Connect() const;
    // The one for requests, connected again after it was lost.
    pg_conn* Requests();
    void Migrate();
    bool Listen();
    void TakeNotifications(std::vector<std::string>& heard);
    void TransactInBatch(const std::function<void()>& body);
    void RollBack();
    void Defer(std::string sql, std::vector<std::string> arguments = {});
    struct Outgoing {
        std::string_view statement;  // a prepared one's name, or the text of one without parameters of its own
        bool isPrepared = false;
        std::vector<const char*> values;
    };
    // The prepared statement's name, prepared now if need be.
    const std::string& Prepared(pg_conn* connection, std::string_view sql);
    // Sends what was deferred and then `own`, all in one exchange, and gives the results of `own`; the failure of a
    // deferred one stands for the first of them.
    std::vector<Result> Exchange(pg_conn* connection, const std::vector<Outgoing>& own);
    // True when done, false when a statement alone met another host's and is to be run again; otherwise it throws.
    bool Check(pg_conn* connection, const pg_result* result, int tries) const;
    void Begin(std::string_view isolation);
    // Throws as a statement would, and also when the transaction had failed.
    void Commit();

    std::string url_;
    Connection requests_;
    std::map<std::string, std::string, std::less<>> prepared_;  // by the statement's text, on `requests_`
    Connection listener_;
    std::chrono::steady_clock::time_point nextTry_;  // to listen again after the connection was lost
    bool inTransaction_ = false;
    bool isBatching_ = false;
    bool isBatchOpen_ = false;  // its transaction has begun
    std::vector<Deferred> deferred_;
    std::uint64_t savepoints_ = 0;  // so that each has a name of its own, and undoing a lost one fails
    std::string instance_;          // tells this host's news from the others'
    std::uint64_t announced_ = 0;   // of its news, the last announced in the open transaction
    std::uint64_t committed_ = 0;   // the last one committed
    std::uint64_t heard_ = 0;       // the last one heard back
};

}  // namespace wk::host
