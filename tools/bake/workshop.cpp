/*
 * Gives one source a private temporary folder and runs programs with their output caught in a log
 * there. The folder lives as long as the object, so files made in it must be used or copied before
 * then. Each Run starts the log afresh.
 */
#include "bake/workshop.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "bake/error.hpp"
#include "bake/support.hpp"

namespace wk::bake {

Workshop::Workshop(std::filesystem::path source) : source_(std::move(source)) {
    // mkdtemp overwrites the X's in this very string, which then holds the real name.
    std::string pattern = std::filesystem::temp_directory_path() / "wallkeep-bake-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Error(pattern, "cannot be created");
    folder_ = pattern;
}

Workshop::~Workshop() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string Workshop::Run(std::vector<std::string> command, int line) const {
    // These pointers lead into the strings of command, which must stay unchanged until the spawn;
    // the list has to end in a null.
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    const std::string log = File("log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     S_IRUSR | S_IWUSR);
    // Must follow the opening of the log, since it copies whatever stdout is at that point.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw Error(source_, line, fmt::format("cannot run {}", command[0]));

    int status = 0;
    // A signal can interrupt the wait, which is then simply taken up again.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    std::string printed = ReadFile(log);
    // Zero means a normal exit with code 0; a program killed by a signal lands below too.
    if (status == 0) return printed;
    const std::vector<std::string> lines = Split(printed, "\n");
    throw Error(source_, line, lines.empty() ? fmt::format("{} failed", command[0]) : lines[0]);
}

}  // namespace wk::bake
