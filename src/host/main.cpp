// wallkeep-host: runs the service host alone, and lets its operator read and write the database.
#include <fmt/format.h>
#include <sys/resource.h>
#include <charconv>
#include <csignal>
#include <iostream>
#include <iterator>

#include "host/host.hpp"
#include "host/server.hpp"

namespace {

using namespace wk::host;

// Kept apart from EXIT_FAILURE, so that a script can tell a mistyped command from one that ran and
// failed.
constexpr int kUsageError = 2;
constexpr std::string_view kUsage =
    R"(usage: wallkeep-host (--data DIR | --store URL) --port N [--bind ADDRESS] [--trust-proxy ADDRESS]...
                     [--limit NAME=N]...
       wallkeep-host get PATH (--data DIR | --store URL)
       wallkeep-host put PATH [JSON] (--data DIR | --store URL)    without JSON it is read from the input; null deletes
The store's URL, such as postgresql://host/wallkeep, may also be given as WALLKEEP_STORE, out of sight of ps.
)";

struct Arguments {
    // Whatever does not begin with "--". With no words at all, main serves; otherwise they are an
    // operator's command.
    std::vector<std::string> words;
    std::string data;
    std::string store;
    // Empty both when --port is missing and when ParsePort refuses its text. Serve treats the two
    // alike, and Operate does not look at it.
    std::optional<std::uint16_t> port;
    std::string bind = ServerOptions().address;
    std::vector<std::string> trustedProxies;
    Limits limits;
};

// Splits at the first equals sign, so "streams=5=6" hands "5=6" to Limits::Set, which refuses it.
bool SetLimit(Limits& limits, std::string_view setting) {
    const std::size_t equals = setting.find('=');
    return equals != std::string_view::npos && limits.Set(setting.substr(0, equals), setting.substr(equals + 1));
}

// The whole text must be the number: "80x" stops early at the x, and "70000" overflows sixteen
// bits, so both give nothing.
std::optional<std::uint16_t> ParsePort(std::string_view text) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(port) : std::nullopt;
}

// Every option takes a value, and the ++i in the chain steps onto it, so the branches below it
// read given[i] as that value. An option that comes last has none and is refused. Given twice,
// --data, --store, --port and --bind keep the last value, while proxies add up.
std::optional<Arguments> ParseArguments(std::span<char*> given) {
    Arguments arguments;
    for (std::size_t i = 1; i < given.size(); ++i) {
        const std::string word = given[i];
        if (!word.starts_with("--"))
            arguments.words.push_back(word);
        else if (++i == given.size())
            return std::nullopt;
        else if (word == "--data")
            arguments.data = given[i];
        else if (word == "--store")
            arguments.store = given[i];
        else if (word == "--port")
            arguments.port = ParsePort(given[i]);
        else if (word == "--bind")
            arguments.bind = given[i];
        else if (word == "--trust-proxy")
            arguments.trustedProxies.emplace_back(given[i]);
        else if (word != "--limit" || !SetLimit(arguments.limits, given[i]))
            return std::nullopt;
    }
    // The command line wins over the environment. A store taken from the environment counts as
    // given, so together with --data it makes two stores and is refused.
    if (const char* store = std::getenv("WALLKEEP_STORE"); store && arguments.store.empty()) arguments.store = store;
    // One store or the other.
    return arguments.data.empty() == arguments.store.empty() ? std::nullopt : std::optional(arguments);
}

int Usage() {
    fmt::print(stderr, "{}", kUsage);
    return kUsageError;
}

// Each player holds four connections, and the usual soft limit is a thousand in all.
void AllowAllDescriptors() {
    // A process may raise its soft limit up to the hard one without privileges. If either call
    // fails, the server starts with the limit it had.
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

int Serve(const Arguments& arguments) {
    if (!arguments.port) return Usage();
    AllowAllDescriptors();
    // Blocked before the server's threads exist, so that only the wait below sees them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const auto server =
        Server::Start({.dataFolder = arguments.data, .storeUrl = arguments.store, .limits = arguments.limits},
                      {.address = arguments.bind, .port = *arguments.port, .trustedProxies = arguments.trustedProxies});
    if (!server) return EXIT_FAILURE;
    // The flush of std::endl matters when the output is a pipe: a program waiting for this line
    // would otherwise not see it while the host runs.
    std::cout << "listening on " << server->Url() << std::endl;
    int signal = 0;
    // The wait turns the signal into an ordinary return, so destructors run, as they would not
    // under the signal's default action.
    sigwait(&stops, &signal);
    return EXIT_SUCCESS;
}

// Needs at least one word, which main makes sure of. It opens the store through a Host of its own,
// without a server or a port.
int Operate(const Arguments& arguments) {
    const std::vector<std::string>& words = arguments.words;
    const bool isGet = words[0] == "get" && words.size() == 2;
    const bool isPut = words[0] == "put" && (words.size() == 2 || words.size() == 3);
    if (!isGet && !isPut) return Usage();

    Host host({.dataFolder = arguments.data, .storeUrl = arguments.store});
    // Called for a put alone, so that a get does not sit waiting for input.
    const auto json = [&] {
        return words.size() == 3 ? words[2] : std::string(std::istreambuf_iterator(std::cin), {});
    };
    const Response response = isGet ? host.OperatorGet(words[1]) : host.OperatorPut(words[1], json());
    if (response.status != Status::Ok) {
        // Refusals go to the error stream, which leaves the output of a get to the JSON alone.
        fmt::print(stderr, "{}\n", response.body);
        return EXIT_FAILURE;
    }
    if (isGet) fmt::print("{}\n", response.body);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
    const auto arguments = ParseArguments({argv, argv + argc});
    if (!arguments) return Usage();
    return arguments->words.empty() ? Serve(*arguments) : Operate(*arguments);
} catch (const std::exception& error) {
    fmt::print(stderr, "wallkeep-host: {}\n", error.what());
    return EXIT_FAILURE;
}
