/*
 * Fetches from local web servers and checks the body, the error text and the paths the servers
 * saw. Fetch polls one client until it is idle and returns a copy of the request, since both end
 * with the call.
 */
#include "platform/http.h"

#include <gmock/gmock.h>

#include "support/web_server.h"

namespace doors {
namespace {

using testing::HasSubstr;
using testing::Not;

// The default limit of ten bytes lets "0123456789" through and refuses one byte more.
HttpRequest Fetch(const std::string& url, const HttpOptions& options = {}, size_t maxBytes = 10) {
    auto client = OpenHttpClient(options);
    auto request = client->Get(url, maxBytes);
    while (client->IsBusy()) client->Poll();
    EXPECT_TRUE(request->done);
    return *request;
}

TEST(Http, FetchesABodyUpToTheLimitAndFollowsRedirects) {
    WebServer server(WebServer::Scheme::Http, "location /moved { return 302 /ten; }");
    server.Put("ten", "0123456789");

    HttpRequest request = Fetch(server.Url("moved?a=b"));

    EXPECT_TRUE(request.succeeded) << request.error;
    EXPECT_EQ(std::string(request.body.begin(), request.body.end()), "0123456789");
    EXPECT_THAT(server.Requests(), testing::ElementsAre("/moved?a=b", "/ten"));
}

TEST(Http, FailsWithAReasonThatNeverQuotesTheAddress) {
    // One case reaches a file address by redirect and another asks for it directly. The direct one
    // names a file that exists, so its refusal comes from the protocol and not from a missing
    // file.
    WebServer server(WebServer::Scheme::Http, "location /local { return 302 file:///etc/passwd; }"), gone;
    server.Put("eleven", "0123456789a");
    gone.Stop();
    const std::pair<std::string, const char*> cases[] = {
        {server.Url("missing"), "404"},    {server.Url("eleven"), "too large"},
        {server.Url("local"), "protocol"}, {"file://" + (server.Root() / "eleven").string(), "protocol"},
        {gone.Url("anything"), "connect"},
    };
    for (const auto& [url, reason] : cases) {
        HttpRequest request = Fetch(url + "?sig=secret");
        EXPECT_FALSE(request.succeeded) << url;
        EXPECT_TRUE(request.body.empty()) << url;
        EXPECT_THAT(request.error, AllOf(HasSubstr(reason), Not(HasSubstr("secret")))) << url;
    }
}

TEST(Http, ChecksTheCertificateAndStaysSecureAcrossRedirects) {
    // Waits at the far end of a redirect from HTTPS to HTTP; its empty request list proves that
    // the client never followed.
    WebServer plain;
    WebServer server(WebServer::Scheme::Https, fmt::format("location /down {{ return 302 {}; }}", plain.Url("file")));
    server.Put("file", "1");

    EXPECT_TRUE(Fetch(server.Url("file"), {.caFile = server.CaFile()}).succeeded);
    // The same address as above, failing only for want of the authority file.
    EXPECT_FALSE(Fetch(server.Url("file")).succeeded);
    EXPECT_FALSE(Fetch(server.Url("down"), {.caFile = server.CaFile()}).succeeded);
    EXPECT_THAT(plain.Requests(), testing::IsEmpty());
}

TEST(Http, DroppingARequestCancelsIt) {
    // At one byte a second the body cannot arrive during the hundred polls below, so the client is
    // surely still busy.
    WebServer server(WebServer::Scheme::Http, "limit_rate 1;");
    server.Put("slow", std::string(1000, 'x'));
    auto client = OpenHttpClient();
    auto request = client->Get(server.Url("slow"), 1000);
    for (int i = 0; i < 100; ++i) client->Poll();
    ASSERT_TRUE(client->IsBusy());

    // The handle is the caller's only hold on the transfer; the next poll notices that it is gone.
    request.reset();
    client->Poll();

    EXPECT_FALSE(client->IsBusy());
}

}  // namespace
}  // namespace doors
