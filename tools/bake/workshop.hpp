// A scratch folder in which outside programs are run on one source's behalf.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wk::bake {

class Workshop {
public:
    explicit Workshop(std::filesystem::path source);
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;
    ~Workshop();

    std::string File(std::string_view name) const { return folder_ / name; }
    // Runs without a shell and gives what the program printed. A failure is blamed on that line of the source.
    std::string Run(std::vector<std::string> command, int line) const;

private:
    std::filesystem::path source_;
    std::filesystem::path folder_;
};

}  // namespace wk::bake
