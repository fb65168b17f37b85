// wallkeep-balance: fights every round of the battle headless and prints the table of the armies they ask for.
// The game keeps its run state in statics, so the rounds are shared out among worker processes of its own.
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "balance/search.hpp"
#include "engine/platform/files.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk::balance {
namespace {

constexpr int kWorkers = 3;

struct Share {
    int worker = 0;
    int workers = 1;
};

int Work(const Share& share) {
    // Declared before the session, so it outlives it: locals are destroyed in reverse order.
    TemporaryFolder folder;
    std::string error;
    auto session = pilot::Session::Launch(
        {.dataFolder = folder.Path(), .record = Json::Parse(TrialRecord()), .hasStory = false}, {}, error);
    if (!session || !session->FinishStartUp()) {
        fmt::print(stderr, "wallkeep-balance: {}\n", error.empty() ? "start-up did not reach the city" : error);
        return EXIT_FAILURE;
    }
    const int rounds = static_cast<int>(std::ssize(PullSourceManager::commonData.listRoundData));
    // The workers take rounds by stride: of three, worker 1 fights rounds 1, 4, 7 and so on, so no
    // two share a round and none is left out.
    for (int round = share.worker; round < rounds; round += share.workers) {
        fmt::print("{}\n", ToLine(MeasureRound(*session, round)));
        // Output to a pipe is buffered in blocks, so without the flush the parent would see the
        // rows late, not as each round ends.
        std::fflush(stdout);
    }
    return EXIT_SUCCESS;
}

// Each worker's lines, read as they come.
std::vector<std::string> RunWorker(int worker, int workers) {
    // The worker's error stream is dropped, so the parent shows only the rows it echoes below. The
    // quotes keep a path with spaces in one piece.
    const std::string command =
        fmt::format("'{}' --worker {} {} 2>/dev/null", ExecutablePath().string(), worker, workers);
    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return lines;
    std::string line;
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        fmt::print(stderr, "{}\n", line);
        // The exchange leaves `line` empty for the next row. Text after the last newline is never
        // added, so a row cut short by a worker's end is not handed on.
        lines.push_back(std::exchange(line, {}));
    }
    pclose(pipe);
    return lines;
}

int Drive(int workers) {
    std::vector<std::vector<std::string>> output(static_cast<std::size_t>(workers));
    std::vector<std::thread> threads;
    // The vector has its full size before the first thread starts and each thread writes only its
    // own element, so no lock is needed. The rows are read after every thread is joined.
    for (int worker = 0; worker < workers; ++worker)
        threads.emplace_back(
            [&output, worker, workers] { output[static_cast<std::size_t>(worker)] = RunWorker(worker, workers); });
    for (std::thread& thread : threads) thread.join();
    // Keyed by round, which puts the rows of the different workers back in order.
    std::map<int, BalanceRow> rows;
    for (const auto& lines : output) {
        for (const std::string& line : lines) {
            BalanceRow row;
            if (FromLine(line, row)) rows[row.round] = row;
        }
    }
    if (rows.empty()) {
        fmt::print(stderr, "wallkeep-balance: no round was fought\n");
        return EXIT_FAILURE;
    }
    std::vector<BalanceRow> table;
    for (const auto& [round, row] : rows) table.push_back(row);
    fmt::print("{}", FormatDocument(table));
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace wk::balance

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // atoi gives 0 for text that is not a number. The lower bound of 1 keeps the stride in Work
    // from being 0, which would repeat one round for ever.
    if (args.size() == 3 && args[0] == "--worker")
        return wk::balance::Work({std::atoi(args[1].c_str()), std::max(std::atoi(args[2].c_str()), 1)});
    if (args.size() == 2 && args[0] == "--workers") return wk::balance::Drive(std::max(std::atoi(args[1].c_str()), 1));
    if (!args.empty()) {
        std::fputs("usage: wallkeep-balance [--workers N]\n", stderr);
        return EXIT_FAILURE;
    }
    return wk::balance::Drive(wk::balance::kWorkers);
}
