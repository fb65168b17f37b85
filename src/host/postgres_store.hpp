// The store that many hosts share: one PostgreSQL database, reached through libpq. Writes are serialisable, so every
// rule holds across hosts as on one; news passes between hosts as PostgreSQL's notifications.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "host/store.hpp"

struct pg_conn;

namespace wk::host {

class PostgresStore final : public Store {
public:
    // Throws `Unavailable` when the database cannot be reached, and brings its schema up to date.
    explicit PostgresStore(std::string url);
    ~PostgresStore() override;

    std::vector<Row> Run(std::string_view sql, Arguments arguments = {}) override;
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

    Connection Connect() const;
    // The one for requests, connected again after it was lost.
    pg_conn* Requests();
    void Migrate();
    bool Listen();
    void TakeNotifications(std::vector<std::string>& heard);
    void TransactInBatch(const std::function<void()>& body);
    void RollBack();

    std::string url_;
    Connection requests_;
    std::map<std::string, std::string, std::less<>> prepared_;  // by the statement's text, on `requests_`
    Connection listener_;
    std::chrono::steady_clock::time_point nextTry_;  // to listen again after the connection was lost
    bool inTransaction_ = false;
    bool isBatching_ = false;
    bool isBatchOpen_ = false;     // its transaction has begun
    std::string instance_;         // tells this host's news from the others'
    std::uint64_t announced_ = 0;  // of its news, the last announced in the open transaction
    std::uint64_t committed_ = 0;  // the last one committed
    std::uint64_t heard_ = 0;      // the last one heard back
};

}  // namespace wk::host
