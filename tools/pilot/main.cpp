// The game keeps its run state in statics, so each launch is a child process. This one holds what outlasts them.
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

#include "app/settings.hpp"
#include "engine/audio/audio.hpp"
#include "engine/platform/window.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "pilot/pilot.hpp"
#include "pilot/sight.hpp"

// Under the sanitizers, a dead handle then stops with its call stack.
extern "C" const char* __asan_default_options() { return "handle_abort=1"; }

namespace wk::pilot {
namespace {

constexpr const char* kFailureShot = "failure.png";

// Shared with the child, so it is right even after a crash.
struct Progress {
    std::size_t nextStep = 0;
    Carry carry;
    bool wantsRelaunch = false;
    bool hasEnded = false;
};

std::atomic<pid_t> runningChild = 0;

int ReportFailure(const Session& session, std::string_view where, std::string_view why) {
    Complain(Options::kProgram, fmt::format("{}: {}", where, why));
    fmt::print(stderr, "{}", Sight().Tree());
    const std::filesystem::path shot = session.Setup().outFolder / kFailureShot;
    if (session.SaveScreenshot(shot)) fmt::print(stderr, "the screen is in {}\n", shot.string());
    return EXIT_FAILURE;
}

// Up to the script's end, its first failure, or its next relaunch.
int RunLaunch(const Options& options, const Script& script, Progress& progress) {
    std::string error;
    std::unique_ptr<Window> window;
    if (options.hasWindow && !(window = Window::Open(Settings::kTitle, options.size, error)))
        return Complain(Options::kProgram, error);
    const auto session = Session::Launch(options, progress.carry, error);
    if (!session) return Complain(Options::kProgram, error);

    Pilot pilot(*session);
    const auto pendingFault = [&pilot] { return pilot.Run(command::Wait{0}); };
    if (const Failure failure = pendingFault()) return ReportFailure(*session, "start-up", *failure);

    while (progress.nextStep < script.size() && !progress.wantsRelaunch) {
        const Step& step = script[progress.nextStep++];
        if (const auto* relaunch = std::get_if<command::Relaunch>(&step.command)) {
            progress.carry = session->CarryAfter(relaunch->seconds);
            progress.wantsRelaunch = true;
            // A player's kill comes frames after what it would lose, and the save's writer takes under one; so the
            // writes handed over finish first. A kill in the middle of a write is for the file's own tests.
            if (relaunch->isKilled) {
                LocalDataManager::FinishSaving();
                _exit(EXIT_SUCCESS);
            }
        } else if (const Failure failure = pilot.Run(step.command)) {
            return ReportFailure(*session, step.source, *failure);
        }
    }

    if (window && !progress.wantsRelaunch) {
        AudioMixer::OpenDevice();
        window->Play([&session](float seconds, const Action& draw) { session->Frame(seconds, draw); });
    } else {
        Application::Close();
    }
    const Failure failure = pendingFault();
    return failure ? ReportFailure(*session, "closing", *failure) : EXIT_SUCCESS;
}

// The child's wait status.
int RunInChild(const Options& options, const Script& script, Progress& progress) {
    const pid_t child = fork();
    Require(child >= 0, "cannot start a process");
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        for (const int stop : {SIGINT, SIGTERM}) std::signal(stop, SIG_DFL);
        const int status = RunLaunch(options, script, progress);
        progress.hasEnded = true;
        std::exit(status);
    }
    runningChild = child;
    for (const int stop : {SIGINT, SIGTERM}) std::signal(stop, [](int signal) { kill(runningChild, signal); });
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    return status;
}

int RunScript(const Options& options, const Script& script) {
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Require(shared != MAP_FAILED, "cannot share memory");
    Progress& progress = *new (shared) Progress;

    int status = 0;
    do {
        progress.wantsRelaunch = progress.hasEnded = false;
        status = RunInChild(options, script, progress);
    } while (status == 0 && progress.wantsRelaunch);

    if (status == 0) return EXIT_SUCCESS;
    if (progress.hasEnded) return EXIT_FAILURE;
    const std::string where = progress.nextStep == 0 ? "start-up" : script[progress.nextStep - 1].source;
    const std::string how = WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "see above";
    return Complain(Options::kProgram, fmt::format("{}: the game stopped ({})", where, how));
}

int Main(std::span<char* const> arguments) {
    Options options;
    if (const auto status = options.Table().Parse(arguments)) return *status;
    if (options.script.empty() && !options.hasWindow)
        return Complain(Options::kProgram, "give a script, or - for the standard input (see --help)", kExitUsage);

    std::string error;
    const auto script = options.script.empty() ? Script() : LoadScript(options.script, error);
    if (!script) return Complain(Options::kProgram, error, kExitUsage);

    std::optional<TemporaryFolder> scratch;
    if (options.dataFolder.empty()) options.dataFolder = scratch.emplace().Path();
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);  // a killed game must not take printed lines with it
    return RunScript(options, *script);
}

}  // namespace
}  // namespace wk::pilot

int main(int argc, char** argv) { return wk::pilot::Main({argv, argv + argc}); }
