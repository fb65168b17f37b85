/*
 * Prints fatal errors before aborting, and sends content faults to the installed handler or,
 * without one, to stderr.
 */
#include "engine/core/fault.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <set>
#include <string>

namespace wk {
namespace {

std::function<void(std::string_view)> contentFaultHandler;

}  // namespace

void Fatal(std::string_view message, std::source_location where) {
    fmt::print(stderr, "fatal: {} (in {}, {}:{})\n", message, where.function_name(), where.file_name(), where.line());
    std::abort();
}

void ReportContentFault(std::string_view message) {
    if (contentFaultHandler) return contentFaultHandler(message);
    // Lives as long as the process, so a fault met again each frame prints one line. Messages that
    // went to a handler are not remembered here.
    static std::set<std::string, std::less<>> reported;
    if (reported.emplace(message).second) fmt::print(stderr, "content: {}\n", message);
}

void SetContentFaultHandler(std::function<void(std::string_view)> handler) { contentFaultHandler = std::move(handler); }

}  // namespace wk
