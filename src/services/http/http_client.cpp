#include "services/http/http_client.hpp"

#include <fmt/format.h>

namespace wk {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.~").find(c) != std::string_view::npos;
}

std::string Escape(std::string_view text, std::string_view space) {
    std::string escaped;
    for (const char c : text) {
        if (IsUnreserved(c))
            escaped += c;
        else if (c == ' ')
            escaped += space;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace

std::string EscapeUrlSegment(std::string_view text) { return Escape(text, "%20"); }
std::string EscapeFormValue(std::string_view text) { return Escape(text, "+"); }

Pending<std::string> HttpClient::Get(std::string url, std::chrono::seconds timeout) {
    const Pending<std::string> pending;
    if (url.starts_with("http://") || url.starts_with("https://"))
        calls_.Add(
            {.url = std::move(url)}, [pending](const Result<std::string>& body) { pending.Resolve(body); }, timeout);
    else
        calls_.Defer([pending] { pending.Resolve(ServiceError::Unreachable); });
    return pending;
}

}  // namespace wk
