/*
 * Runs HTTP exchanges side by side on one libcurl multi handle without blocking. Each exchange
 * owns an easy handle that carries a pointer back to it, by which the poll finds whom a finished
 * transfer belongs to. Data lands in `received` while libcurl is being driven, either from a poll
 * or from the start of another exchange. An exchange must be destroyed before its transport, since
 * its destructor still uses the multi handle.
 */
#include <curl/curl.h>

#include <vector>

#include "engine/core/blocks.hpp"
#include "engine/core/fault.hpp"
#include "services/http/transport.hpp"

namespace wk {
namespace {

constexpr std::size_t kMaxAnswerBytes = 16 << 20;
// Answers of this size or less leave their room to the next exchange.
constexpr std::size_t kLargestKeptAnswer = 1 << 20;

// Rooms for answers, kept from one exchange to the next: the record is pushed every 15 seconds.
std::vector<std::string>& SpareAnswers() {
    // One pool a thread, so no lock is needed.
    thread_local std::vector<std::string> spare;
    return spare;
}

class CurlExchange : public HttpExchange, public detail::Pooled {
public:
    CurlExchange(CURLM* multi, const HttpRequest& request) : multi_(multi) {
        if (std::vector<std::string>& spare = SpareAnswers(); !spare.empty()) {
            received = std::move(spare.back());
            spare.pop_back();
        }
        Require(easy_ != nullptr, "libcurl is out of memory");
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_PATH_AS_IS, 1L);  // ".." must be refused by the host, not resolved to another node
        Set(CURLOPT_NOSIGNAL, 1L);
        // libcurl keeps this bare address, so an exchange must stay where it was built.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        // A proxy from the environment cannot reach the game's own host.
        if (request.url.starts_with("http://127.0.0.1:")) Set(CURLOPT_PROXY, "");

        if (request.method != "GET") {
            // The size goes first, because libcurl copies that many bytes in the next call;
            // without it the copy would end at the first zero byte. The copy lets the caller reuse
            // its request at once.
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
            // Setting a body makes the request a POST; this puts the real method, such as PUT, in
            // its place.
            Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
            AddHeader("Content-Type: application/json");
            // An empty value removes the header with which libcurl may ask for leave before it
            // sends a larger body, and then wait for the reply.
            AddHeader("Expect:");
        }
        if (!request.token.empty()) {
            // libcurl copies each header line, so one buffer can serve every request.
            thread_local std::string line;
            line.assign("Authorization: Bearer ").append(request.token);
            AddHeader(line.c_str());
        }
        if (request.isStream) AddHeader("Accept: text/event-stream");
        Set(CURLOPT_HTTPHEADER, headers_.get());
        curl_multi_add_handle(multi_, easy_.get());
    }

    ~CurlExchange() override {
        curl_multi_remove_handle(multi_, easy_.get());
        if (received.capacity() > kLargestKeptAnswer) return;
        received.clear();
        SpareAnswers().push_back(std::move(received));
    }

    // `Complete` means only that an answer arrived in full: a 404 is complete too, and its status
    // tells the rest.
    void Finish(CURLcode result) {
        ReadStatus();
        state = result == CURLE_OK ? State::Complete : State::Broken;
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* exchange) {
        auto& self = *static_cast<CurlExchange*>(exchange);
        // Read with every piece, so that a stream's status is known while it is still open.
        self.ReadStatus();
        self.received.append(bytes, count);
        // Taking fewer bytes than were offered makes libcurl abort the transfer, which then ends
        // as `Broken`.
        return self.received.size() <= kMaxAnswerBytes ? count : 0;
    }

    // The value passes through C variable arguments unconverted, so numbers must already be
    // `long`.
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }
    // Released first, because appending returns the head of the same list, and a plain reset would
    // free it.
    void AddHeader(const char* line) { headers_.reset(curl_slist_append(headers_.release(), line)); }

    void ReadStatus() {
        long code = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &code);
        status = static_cast<int>(code);
    }

    CURLM* multi_;
    // libcurl does not copy the list. Declared before the easy handle, it is destroyed after it.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
};

class CurlTransport : public HttpTransport {
public:
    std::unique_ptr<HttpExchange> Start(const HttpRequest& request) override {
        auto exchange = std::make_unique<CurlExchange>(multi_.get(), request);
        Perform();  // on its way now, not a frame later
        return exchange;
    }

    void Poll() override {
        Perform();
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
            void* exchange = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
            // Only marks the exchange; its handle stays attached until the owner destroys it.
            if (message->msg == CURLMSG_DONE) static_cast<CurlExchange*>(exchange)->Finish(message->data.result);
        }
    }

private:
    void Perform() {
        int running = 0;
        curl_multi_perform(multi_.get(), &running);
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
};

}  // namespace

std::unique_ptr<HttpTransport> MakeCurlTransport() {
    // Runs once in the process, and later calls see the same result.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    Require(started == CURLE_OK, "libcurl did not start");
    return std::make_unique<CurlTransport>();
}

}  // namespace wk
