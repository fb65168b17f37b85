/*
 * Translates a text through a web endpoint. TranslateString builds the query, waits for the answer
 * and has JoinSegments put the pieces together; a failed request and an answer of another shape
 * both reach onDone as false with an empty text.
 */
#include <fmt/format.h>

#include "engine/serial/json.hpp"
#include "foundation/util/master.hpp"
#include "services/services.hpp"

namespace wk {
namespace {

// The answer's first element lists the segments, and each of those begins with its translation.
std::optional<std::string> JoinSegments(std::string_view body) {
    const auto answer = Json::Parse(body);
    if (!answer || answer->Items().empty() || answer->Items().front().Items().empty()) return std::nullopt;
    std::string text;
    for (const Json& segment : answer->Items().front().Items()) {
        const auto part = segment.Items().empty() ? std::nullopt : segment.Items().front().AsString();
        // One segment without a text fails the whole answer, so that no translation with a gap is
        // passed on.
        if (!part) return std::nullopt;
        text += *part;
    }
    return text;
}

}  // namespace

Task Master::TranslateString(std::string fromLang, std::string toLang, std::string fromSt,
                             std::function<void(bool isSuccess, std::string result)> onDone) {
    Services& services = Services::Get();
    // The texts are escaped, or an & in one of them would start a new parameter.
    const auto body = co_await services.http.Get(
        fmt::format("{}/translate_a/single?client=gtx&sl={}&tl={}&dt=t&q={}", services.settings.translationUrl,
                    EscapeFormValue(fromLang), EscapeFormValue(toLang), EscapeFormValue(fromSt)));
    const auto text = body ? JoinSegments(*body) : std::nullopt;
    Call(onDone, text.has_value(), text.value_or(""));
}

}  // namespace wk
