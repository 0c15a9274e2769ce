#include "platform/http.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <fmt/format.h>

namespace doors {
namespace {

// A trickle counts as a stall: the player cannot leave the loading board.
constexpr long kLeastBytesPerSecond = 256;
constexpr const char* kTooLarge = "the body is too large";

struct Transfer {
    std::weak_ptr<HttpRequest> request;
    size_t maxBytes;
};

// Taking less than was offered ends the transfer with a write error.
size_t Receive(char* bytes, size_t, size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    auto& body = transfer.request.lock()->body;
    if (count > transfer.maxBytes - body.size()) return 0;
    body.insert(body.end(), bytes, bytes + count);
    return count;
}

// Only the library's fixed texts are used: its detailed ones can quote the address.
std::string Failure(CURL* handle, CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    bool answered = result == CURLE_OK || result == CURLE_WRITE_ERROR;
    if (answered && status != 200) return fmt::format("HTTP status {}", status);
    if (result == CURLE_WRITE_ERROR) return kTooLarge;
    return result == CURLE_OK ? "" : curl_easy_strerror(result);
}

class CurlClient : public HttpClient {
public:
    explicit CurlClient(HttpOptions options) : m_Options(std::move(options)) {}

    ~CurlClient() override {
        while (IsBusy()) Remove(m_Transfers.begin()->first);
        if (!m_Started) return;
        curl_multi_cleanup(m_Multi);
        curl_global_cleanup();
    }

    std::shared_ptr<const HttpRequest> Get(const std::string& url, size_t maxBytes) override {
        // The library and its TLS start with the first download: most sessions make none.
        if (!m_Started) {
            m_Started = true;
            curl_global_init(CURL_GLOBAL_DEFAULT);
            m_Multi = curl_multi_init();
        }
        CURL* handle = m_Multi ? curl_easy_init() : nullptr;
        if (!handle) return HttpClient::Get(url, maxBytes);
        auto request = std::make_shared<HttpRequest>();
        Transfer& transfer = m_Transfers[handle] = {.request = request, .maxBytes = maxBytes};
        long stall = m_Options.stallSeconds;
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect may not lead from a secure address to a plain one.
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, stall);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, stall);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, kLeastBytesPerSecond);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Else giving up on a name lookup would wait for the resolver.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
        if (!m_Options.caFile.empty()) {
            curl_easy_setopt(handle, CURLOPT_CAINFO, m_Options.caFile.c_str());
            curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
        }
        curl_multi_add_handle(m_Multi, handle);
        return request;
    }

    void Poll() override {
        for (auto next = m_Transfers.begin(); next != m_Transfers.end();)
            if (auto entry = next++; entry->second.request.expired()) Remove(entry->first);
        if (!IsBusy()) return;

        int count = 0;
        curl_multi_perform(m_Multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(m_Multi, &count))
            Finish(message->easy_handle, message->data.result);
    }

    bool IsBusy() const override { return !m_Transfers.empty(); }

    bool IsNetworkReachable() const override {
        ifaddrs* interfaces = nullptr;
        if (getifaddrs(&interfaces) != 0) return false;
        bool reachable = false;
        for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
            reachable |= (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        freeifaddrs(interfaces);
        return reachable;
    }

private:
    void Finish(CURL* handle, CURLcode result) {
        HttpRequest& request = *m_Transfers.at(handle).request.lock();
        request.done = true;
        request.error = Failure(handle, result);
        request.tooLarge = request.error == kTooLarge;
        request.succeeded = request.error.empty();
        if (!request.succeeded) request.body.clear();
        Remove(handle);
    }

    void Remove(CURL* handle) {
        curl_multi_remove_handle(m_Multi, handle);
        curl_easy_cleanup(handle);
        m_Transfers.erase(handle);
    }

    HttpOptions m_Options;
    bool m_Started = false;
    CURLM* m_Multi = nullptr;
    std::map<CURL*, Transfer> m_Transfers;
};

}  // namespace

std::unique_ptr<HttpClient> OpenHttpClient(const HttpOptions& options) { return std::make_unique<CurlClient>(options); }

}  // namespace doors
