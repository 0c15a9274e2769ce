/*
 * Downloads with libcurl, which the first Get loads. Get starts a transfer and returns its request
 * at once; Poll then drives the transfers, during which Receive fills the bodies, and Finish
 * records each result. The client holds its requests weakly, so one that the caller drops is
 * noticed and removed by the next Poll.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <optional>

#include <fmt/format.h>

#include "platform/log.h"

namespace doors {
namespace {

// The download library and the TLS under it are loaded with the first download, not with the game: most sessions
// make none, and the title would carry their pages and relocations while it waits.
struct Curl {
    // Here decltype takes just the functions' types from the header, so these pointers need no
    // linking against the library.
    decltype(&curl_global_init) global_init;
    decltype(&curl_global_cleanup) global_cleanup;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_cleanup) multi_cleanup;
};

constexpr const char* kCurlLibrary = "libcurl.so.4";
constexpr const char* kNoLibrary = "the download library cannot be loaded";

// Null, after one logged error, if the library or one of its functions is missing. It stays loaded to the end.
const Curl* LoadCurl() {
    // A static local runs the search once, and remembers a failure as well as a success.
    static const std::optional<Curl> loaded = []() -> std::optional<Curl> {
        void* library = dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            LogError("Downloads are off: {} cannot be loaded ({}).", kCurlLibrary, dlerror());
            return {};
        }
        bool complete = true;
        // The type of the member passed in decides the cast. A miss clears `complete` for good.
        auto find = [&]<class Function>(Function& function, const char* name) {
            function = reinterpret_cast<Function>(dlsym(library, name));
            if (function) return;
            LogError("Downloads are off: {} has no {}.", kCurlLibrary, name);
            complete = false;
        };
        Curl curl{};
// Each member is named as its function less the prefix.
#define DOORS_FIND(member) find(curl.member, "curl_" #member)
        DOORS_FIND(global_init), DOORS_FIND(global_cleanup), DOORS_FIND(easy_init), DOORS_FIND(easy_setopt);
        DOORS_FIND(easy_getinfo), DOORS_FIND(easy_strerror), DOORS_FIND(easy_cleanup), DOORS_FIND(multi_init);
        DOORS_FIND(multi_add_handle), DOORS_FIND(multi_remove_handle), DOORS_FIND(multi_perform);
        DOORS_FIND(multi_info_read), DOORS_FIND(multi_cleanup);
#undef DOORS_FIND
        // The pointers lead into the library, so they are handed out only if it stays loaded.
        if (complete) return curl;
        dlclose(library);
        return {};
    }();
    return loaded ? &*loaded : nullptr;
}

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
    // Poll removes transfers with dropped requests before it runs the library, so lock finds one
    // here. Its temporary pointer is gone after this line, so the caller must keep the request
    // until Poll returns.
    auto& body = transfer.request.lock()->body;
    // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 100 and 90
    // bytes held, 10 more are taken and 11 are refused.
    if (count > transfer.maxBytes - body.size()) return 0;
    body.insert(body.end(), bytes, bytes + count);
    return count;
}

// Only the library's fixed texts are used: its detailed ones can quote the address.
std::string Failure(const Curl& curl, CURL* handle, CURLcode result) {
    long status = 0;
    curl.easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // A write error comes from Receive, after the status has arrived. The status is judged first:
    // a 404 with an oversized page gives "HTTP status 404", not the text for a large body.
    bool answered = result == CURLE_OK || result == CURLE_WRITE_ERROR;
    if (answered && status != 200) return fmt::format("HTTP status {}", status);
    if (result == CURLE_WRITE_ERROR) return kTooLarge;
    return result == CURLE_OK ? "" : curl.easy_strerror(result);
}

class CurlClient : public HttpClient {
public:
    explicit CurlClient(HttpOptions options) : m_Options(std::move(options)) {}

    ~CurlClient() override {
        while (IsBusy()) Remove(m_Transfers.begin()->first);
        // Without the library nothing was set up. Otherwise the transfers are already removed, as
        // they must be before the multi handle goes, and the global cleanup comes last.
        if (!m_Curl) return;
        m_Curl->multi_cleanup(m_Multi);
        m_Curl->global_cleanup();
    }

    std::shared_ptr<const HttpRequest> Get(const std::string& url, size_t maxBytes) override {
        if (!m_Started) {
            // Lets global_init run once per client, to match the one global_cleanup in the
            // destructor.
            m_Started = true;
            m_Curl = LoadCurl();
            if (m_Curl) {
                m_Curl->global_init(CURL_GLOBAL_DEFAULT);
                m_Multi = m_Curl->multi_init();
            }
        }
        // Already done when returned, so the caller learns of the failure without a Poll.
        if (!m_Curl) return std::make_shared<HttpRequest>(HttpRequest{.done = true, .error = kNoLibrary});
        CURL* handle = m_Multi ? m_Curl->easy_init() : nullptr;
        if (!handle) return HttpClient::Get(url, maxBytes);
        auto setopt = m_Curl->easy_setopt;
        auto request = std::make_shared<HttpRequest>();
        // The library is given this entry's address below. A std::map does not move its entries
        // when others come or go, so the address holds until Remove erases it.
        Transfer& transfer = m_Transfers[handle] = {.request = request, .maxBytes = maxBytes};
        // The variadic setopt reads these numbers as long, so the int must be widened first.
        long stall = m_Options.stallSeconds;
        setopt(handle, CURLOPT_URL, url.c_str());
        setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect may not lead from a secure address to a plain one.
        setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");
        setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        setopt(handle, CURLOPT_MAXREDIRS, 5L);
        setopt(handle, CURLOPT_CONNECTTIMEOUT, stall);
        // Together with the next option: less than 256 bytes a second for this many seconds fails
        // the transfer. A steady download may take as long as it needs.
        setopt(handle, CURLOPT_LOW_SPEED_TIME, stall);
        setopt(handle, CURLOPT_LOW_SPEED_LIMIT, kLeastBytesPerSecond);
        // Keeps the library from using signals for its timeouts, which does not go well with
        // threads.
        setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Else giving up on a name lookup would wait for the resolver.
        setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
        setopt(handle, CURLOPT_WRITEDATA, &transfer);
        if (!m_Options.caFile.empty()) {
            setopt(handle, CURLOPT_CAINFO, m_Options.caFile.c_str());
            // The library may have a default certificate folder, which would otherwise be trusted
            // beside the given file.
            setopt(handle, CURLOPT_CAPATH, nullptr);
        }
        m_Curl->multi_add_handle(m_Multi, handle);
        return request;
    }

    void Poll() override {
        // The loop steps on before it removes an entry, because erasing invalidates the iterator
        // to that entry.
        for (auto next = m_Transfers.begin(); next != m_Transfers.end();)
            if (auto entry = next++; entry->second.request.expired()) Remove(entry->first);
        if (!IsBusy()) return;

        int count = 0;
        m_Curl->multi_perform(m_Multi, &count);
        // Finish frees the handle, after which the message may not be read, so both values are
        // taken from it beforehand.
        while (const CURLMsg* message = m_Curl->multi_info_read(m_Multi, &count))
            Finish(message->easy_handle, message->data.result);
    }

    bool IsBusy() const override { return !m_Transfers.empty(); }

    bool IsNetworkReachable() const override {
        ifaddrs* interfaces = nullptr;
        if (getifaddrs(&interfaces) != 0) return false;
        bool reachable = false;
        // Counts an interface that is running and is not the loopback. This shows a link, not that
        // a server can be reached.
        for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
            reachable |= (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        freeifaddrs(interfaces);
        return reachable;
    }

private:
    void Finish(CURL* handle, CURLcode result) {
        HttpRequest& request = *m_Transfers.at(handle).request.lock();
        request.done = true;
        request.error = Failure(*m_Curl, handle, result);
        // The flag is read back from the text, so Failure must keep using this constant for that
        // case.
        request.tooLarge = request.error == kTooLarge;
        request.succeeded = request.error.empty();
        if (!request.succeeded) request.body.clear();
        // Comes last, since Failure still asks the handle for its status.
        Remove(handle);
    }

    void Remove(CURL* handle) {
        // The handle leaves the multi handle before it is freed, and the entry goes last because
        // the handle holds its address.
        m_Curl->multi_remove_handle(m_Multi, handle);
        m_Curl->easy_cleanup(handle);
        m_Transfers.erase(handle);
    }

    HttpOptions m_Options;
    bool m_Started = false;
    const Curl* m_Curl = nullptr;
    CURLM* m_Multi = nullptr;
    std::map<CURL*, Transfer> m_Transfers;
};

}  // namespace

std::unique_ptr<HttpClient> OpenHttpClient(const HttpOptions& options) { return std::make_unique<CurlClient>(options); }

}  // namespace doors
