// Where a test's host keeps its store: a folder of its own, or a database of its own on the tests' PostgreSQL server,
// whose URL `./run test` gives as WALLKEEP_TEST_POSTGRES.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/files.hpp"
#include "host/options.hpp"

namespace wk {

enum class StoreKind { sqlite, postgresql };

class TestStore {
public:
    explicit TestStore(StoreKind kind);
    TestStore(const TestStore&) = delete;
    ~TestStore();

    // The tests' server, if there is one.
    static std::optional<std::string> ServerUrl();
    // Nothing when this kind of store cannot be had here: the reason a test gives for skipping.
    std::optional<std::string> Missing() const;

    StoreKind Kind() const { return kind_; }
    host::Options With(host::Options options) const;
    // For wallkeep-host: {"--data", FOLDER} or {"--store", URL}.
    std::vector<std::string> Arguments() const;
    const std::filesystem::path& Folder() const { return folder_.Path(); }
    const std::string& Url() const { return url_; }

private:
    StoreKind kind_;
    TemporaryFolder folder_;
    std::string database_;
    std::string url_;
};

// A PostgreSQL server of a test's own, for a test that restarts it.
class PostgresServer {
public:
    PostgresServer();
    PostgresServer(const PostgresServer&) = delete;
    ~PostgresServer();

    // Of its first database.
    const std::string& Url() const { return url_; }
    // A fast shutdown, and a start on the same port.
    void Restart();

private:
    TemporaryFolder folder_;
    std::string url_;
};

// For gtest's names of the cases.
std::string KindName(StoreKind kind);

}  // namespace wk
