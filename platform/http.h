#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace doors {

// One download. Dropping it cancels the transfer.
struct HttpRequest {
    bool done = false;
    bool succeeded = false;
    // Why it failed. Never holds the address, which may be signed.
    std::string error;
    // The server sent more than was allowed.
    bool tooLarge = false;
    // Grows as it arrives.
    std::vector<uint8_t> body;
};

// Transfers advance only inside Poll, which never blocks. This base class is a machine that is offline.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    // A body of more than `maxBytes`, a stall or any status but 200 fails the request.
    virtual std::shared_ptr<const HttpRequest> Get(const std::string& /*url*/, size_t /*maxBytes*/) {
        return std::make_shared<HttpRequest>(HttpRequest{.done = true, .error = "offline"});
    }
    virtual void Poll() {}
    virtual bool IsBusy() const { return false; }
    virtual bool IsNetworkReachable() const { return false; }
};

struct HttpOptions {
    // Certificates to trust in place of the system's.
    std::string caFile;
    int stallSeconds = 15;
};

std::unique_ptr<HttpClient> OpenHttpClient(const HttpOptions& options = {});

inline bool IsWebAddress(std::string_view address) {
    return address.starts_with("https://") || address.starts_with("http://");
}

}  // namespace doors
