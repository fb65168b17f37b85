/*
 * Forks and executes the wallkeep-host that lies beside the running executable, and reads the
 * first line it prints through a pipe. A one-off command and a lasting host begin the same way.
 * The command is then waited for, and its exit status decides whether the line counts; the host
 * must announce its address in that line, which yields the port, and its process id is kept for
 * reading its memory and for ending it.
 */
#include "host_probe/host_process.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include "engine/core/fault.hpp"
#include "engine/platform/files.hpp"

namespace wk {
namespace {

struct Started {
    pid_t process = 0;
    std::string firstLine;
};

Started Start(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), ExecutablePath().replace_filename("wallkeep-host"));
    std::vector<char*> pointers;
    // Taken only once the path is in front, since inserting moves the strings. execv wants a null
    // pointer at the end.
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    int ends[2];
    // Both ends close by themselves at exec; the copy that dup2 makes on standard output does not
    // inherit the flag and stays open.
    Require(pipe2(ends, O_CLOEXEC) == 0, "no pipe");
    const FileHandle output(ends[0]);
    const pid_t parent = getpid();
    Started started;
    started.process = fork();
    Require(started.process >= 0, "wallkeep-host cannot be started");
    if (started.process == 0) {
        // A caller that aborts runs no destructor; a host left behind would hold its output open, and whoever reads
        // that, such as the benchmarks' script, would wait for ever.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Had the parent died before prctl took effect, no signal would ever come.
        if (getppid() != parent) _exit(127);
        dup2(ends[1], STDOUT_FILENO);
        execv(pointers[0], pointers.data());
        _exit(127);
    }
    // While this copy of the writing end is open, a child that exits without printing a newline
    // would leave the read below waiting for ever.
    close(ends[1]);
    for (char c = 0; read(output.Get(), &c, 1) == 1 && c != '\n';) started.firstLine += c;
    return started;
}

}  // namespace

std::optional<std::string> RunHostCommand(std::vector<std::string> arguments) {
    const Started started = Start(std::move(arguments));
    int status = 0;
    waitpid(started.process, &status, 0);
    return status == 0 ? std::optional(started.firstLine) : std::nullopt;
}

HostProcess::HostProcess(std::vector<std::string> store, std::vector<std::string> options) {
    // Port 0 lets the system choose a free one. The store goes in front of this, so the order is
    // store, port, other options.
    options.insert(options.begin(), {"--port", "0"});
    options.insert(options.begin(), store.begin(), store.end());
    const auto [process, line] = Start(std::move(options));
    Require(line.starts_with("listening on "), "wallkeep-host did not come up");
    process_ = process;
    // A line that ends in ":40123" gives 40123.
    port_ = static_cast<std::uint16_t>(std::stoi(line.substr(line.rfind(':') + 1)));
}

HostProcess::~HostProcess() {
    kill(process_, SIGKILL);
    // Reaps the killed process, which would otherwise stay as a zombie.
    waitpid(process_, nullptr, 0);
}

double HostProcess::PeakMegabytes() const {
    constexpr std::string_view kPeakKilobytes = "VmHWM:";
    const std::string status = ReadFile(fmt::format("/proc/{}/status", process_)).value();
    // The kernel gives the peak resident size in kB, so "VmHWM:   51200 kB" reads as 50.
    return std::stod(status.substr(status.find(kPeakKilobytes) + kPeakKilobytes.size())) / 1024;
}

}  // namespace wk
