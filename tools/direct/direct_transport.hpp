// A transport straight into a host in this process, with no thread and no socket, for the pilot and for tests.
// With one seed and one clock, every id and the frame of every answer repeat exactly.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "host/options.hpp"
#include "services/http/transport.hpp"

namespace wk {

namespace host {
class Host;
}

class DirectTransport : public HttpTransport {
public:
    // Give it to `ServiceSettings::hostUrl`.
    static constexpr const char* kUrl = "http://direct.invalid";
    // Give it to `ServiceSettings::translationUrl`: it answers each text as "[language] text", as the real endpoint
    // shapes its answers.
    static constexpr const char* kTranslatorUrl = "http://translate.invalid";

    enum class Fault { Unreachable, ServerError, Stall };

    // The options' clock and data folder are used as given; chance comes from `seed`, and hashing is cheap.
    explicit DirectTransport(host::Options options = {}, std::uint64_t seed = 1);
    ~DirectTransport() override;

    std::unique_ptr<HttpExchange> Start(const HttpRequest& request) override;
    // Answers everything that was started since the last poll.
    void Poll() override;

    // Going down breaks every open stream.
    void SetHostUp(bool isUp);
    // The operator's access: plain paths, JSON text. A bad path reads as nothing and is not written.
    std::string Get(std::string_view path);
    [[nodiscard]] bool Put(std::string_view path, std::string_view json);

    // Every request so far, as in "PUT /db/Users/ID.json".
    const std::vector<std::string>& Log() const { return log_; }
    // The `nth` request from now on (1 is the next) whose line in the log holds `match` never reaches the host.
    void Fail(int nth, Fault fault = Fault::Unreachable, std::string match = {});
    // Answers every address that starts with `prefix`, as a page elsewhere on the web would.
    void ServePage(std::string prefix, std::string body);

private:
    struct Line;
    struct PlannedFault {
        int countdown;
        Fault fault;
        std::string match;
    };

    std::optional<Fault> TakeFault(const std::string& logLine);
    void Answer(const std::shared_ptr<Line>& line);
    void KeepAlive(Line& line);

    std::unique_ptr<host::Host> host_;
    host::Clock clock_;
    bool isUp_ = true;
    std::vector<std::weak_ptr<Line>> lines_;
    std::vector<std::string> log_;
    std::vector<PlannedFault> faults_;
    std::map<std::string, std::string> pages_;
};

}  // namespace wk
