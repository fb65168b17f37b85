/*
 * Gives each test a store that nothing else uses, and removes it afterwards. For SQLite the
 * temporary folder is enough; for PostgreSQL a database with a random name is created on the
 * server named by the environment and dropped by the destructor. When no server is named,
 * construction still succeeds with an empty URL, so a test should ask for the missing reason
 * before it uses the store. A separate class runs a whole server through a shell script.
 */
#include "host_probe/test_store.hpp"

#include <fmt/format.h>
#include <libpq-fe.h>
#include <sodium.h>
#include <cstdio>
#include <cstdlib>

#include "engine/core/fault.hpp"

namespace wk {
namespace {

// Done over a connection of its own to the server's first database.
void Administer(const std::string& sql) {
    // Throws without a server URL, so callers check for one first.
    PGconn* connection = PQconnectdb(TestStore::ServerUrl().value().c_str());
    Require(PQstatus(connection) == CONNECTION_OK, "the tests' PostgreSQL server cannot be reached");
    PGresult* result = PQexec(connection, sql.c_str());
    // Read before PQclear frees the result. The failure is raised only after the connection is
    // closed, so nothing leaks.
    const bool done = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    PQfinish(connection);
    Require(done, "the tests' PostgreSQL server refused to make or drop a database");
}

}  // namespace

std::optional<std::string> TestStore::ServerUrl() {
    const char* url = std::getenv("WALLKEEP_TEST_POSTGRES");
    // A variable set to nothing counts as unset.
    return url && *url ? std::optional<std::string>(url) : std::nullopt;
}

TestStore::TestStore(StoreKind kind) : kind_(kind) {
    if (kind_ != StoreKind::postgresql || !ServerUrl()) return;
    Require(sodium_init() >= 0, "libsodium did not start");
    // Sixteen hex digits, 64 random bits, keep tests that run side by side apart. Lower case and
    // digits need no quoting in SQL.
    database_ = fmt::format("test_{:08x}{:08x}", randombytes_random(), randombytes_random());
    Administer(fmt::format("CREATE DATABASE {}", database_));
    const std::string server = *ServerUrl();
    url_ = server.substr(0, server.rfind('/') + 1) + database_;
}

TestStore::~TestStore() {
    // FORCE ends sessions that are still connected, which would otherwise make the server refuse.
    // An empty name means that no database was made.
    if (!database_.empty()) Administer(fmt::format("DROP DATABASE {} WITH (FORCE)", database_));
}

std::optional<std::string> TestStore::Missing() const {
    if (kind_ == StoreKind::postgresql && url_.empty())
        return "no PostgreSQL server for the tests: ./run test starts one and names it in WALLKEEP_TEST_POSTGRES";
    return std::nullopt;
}

host::Options TestStore::With(host::Options options) const {
    // Sets just the one field that selects the store; the caller's other options pass through.
    if (kind_ == StoreKind::sqlite)
        options.dataFolder = Folder();
    else
        options.storeUrl = url_;
    return options;
}

std::vector<std::string> TestStore::Arguments() const {
    if (kind_ == StoreKind::sqlite) return {"--data", Folder()};
    return {"--store", url_};
}

namespace {

std::string RunScript(const std::string& command, const std::filesystem::path& folder) {
    const std::string line = fmt::format("'{}' {} '{}'", WALLKEEP_POSTGRES_SCRIPT, command, folder.string());
    FILE* output = popen(line.c_str(), "r");
    Require(output != nullptr, "the PostgreSQL script cannot be run");
    std::string printed;
    // An int, because a char could not tell EOF from a byte of 255. Reading to the end first also
    // keeps the script from blocking on a full pipe before pclose waits for it.
    for (int c = 0; (c = std::fgetc(output)) != EOF;) printed += static_cast<char>(c);
    Require(pclose(output) == 0, "the PostgreSQL script failed");
    while (!printed.empty() && printed.back() == '\n') printed.pop_back();
    return printed;
}

}  // namespace

// The script's start command prints the URL, stripped of trailing newlines.
PostgresServer::PostgresServer() { url_ = RunScript("start", folder_.Path()); }
// Members outlive the destructor's body, so the folder still exists while the server stops.
PostgresServer::~PostgresServer() { RunScript("stop", folder_.Path()); }
void PostgresServer::Restart() { RunScript("restart", folder_.Path()); }

std::string KindName(StoreKind kind) { return kind == StoreKind::sqlite ? "SQLite" : "PostgreSQL"; }

}  // namespace wk
