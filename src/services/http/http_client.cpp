/*
 * Escapes text for addresses and runs GET requests through the client's own call queue. The two
 * escapers share one loop and differ in what a space becomes.
 */
#include "services/http/http_client.hpp"

namespace wk {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.~").find(c) != std::string_view::npos;
}

// Works byte by byte, so a UTF-8 "é" (C3 A9) becomes "%C3%A9". A literal "+" becomes "%2B", which
// keeps it distinct from a form value's space.
void AppendEscaped(std::string_view text, std::string_view space, std::string& escaped) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(c))
            escaped += c;
        else if (c == ' ')
            escaped += space;
        else
            escaped.append({'%', kHex[byte >> 4], kHex[byte & 0xF]});
    }
}

}  // namespace

void AppendUrlSegment(std::string_view text, std::string& url) { AppendEscaped(text, "%20", url); }

std::string EscapeUrlSegment(std::string_view text) {
    std::string escaped;
    AppendUrlSegment(text, escaped);
    return escaped;
}

std::string EscapeFormValue(std::string_view text) {
    std::string escaped;
    AppendEscaped(text, "+", escaped);
    return escaped;
}

Pending<std::string> HttpClient::Get(std::string url, std::chrono::seconds timeout) {
    const Pending<std::string> pending;
    // The scheme test is case-sensitive. A failure is deferred, not resolved here, because `Then`
    // requires a call that is still unfinished.
    if (url.starts_with("http://") || url.starts_with("https://"))
        calls_.Add(
            {.url = std::move(url)}, [pending](const Result<std::string>& body) { pending.Resolve(body); }, timeout);
    else
        calls_.Defer([pending] { pending.Resolve(ServiceError::Unreachable); });
    return pending;
}

}  // namespace wk
