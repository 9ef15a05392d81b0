#include <gtest/gtest.h>

#include <chrono>

#include "platform/core/MainThreadQueue.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/HttpClient.h"
#include "support/FakeHttpClient.h"
#include "support/LoopbackServer.h"

using namespace platform;
using namespace platform::services;

namespace {

const char* KEY = "SECRETKEY0123456";

bool mentionsKey(const HttpRequest& r) {
    return r.body.find(KEY) != std::string::npos || r.url.find(KEY) != std::string::npos;
}

TEST(AnalyticsClient, PostsEachEventAsJsonWithTheKeyOnlyInItsHeader) {
    fakes::FakeHttpClient http;
    AnalyticsClient analytics(http, "https://analytics.example.com/v1/events");
    analytics.logEvent("early", {});
    EXPECT_TRUE(http.sent.empty()) << "nothing before start";

    analytics.start("0123456789abcdef", KEY, "1.2.3");
    ASSERT_TRUE(analytics.enabled());
    analytics.logEvent("LevelUp", {{"levelValue", 7}, {"action", "LevelUp 7"}});
    ASSERT_EQ(http.sent.size(), 1u);
    const auto& r = http.last();
    EXPECT_EQ(r.method, HttpRequest::Method::Post);
    EXPECT_EQ(r.url, "https://analytics.example.com/v1/events");
    EXPECT_EQ(r.contentType, "application/json");
    const auto body = nlohmann::json::parse(r.body);
    EXPECT_EQ(body["gameId"], "0123456789abcdef");
    EXPECT_EQ(body["version"], "1.2.3");
    EXPECT_EQ(body["event"], "LevelUp");
    EXPECT_EQ(body["properties"]["levelValue"], 7);
    EXPECT_EQ(body["properties"]["action"], "LevelUp 7");
    EXPECT_FALSE(mentionsKey(r));
    EXPECT_EQ(r.headers, std::vector<std::string>{std::string("X-Game-Key: ") + KEY});
}

// The key must never cross the network in the clear: an endpoint is used only when it is https,
// or plain http to this machine, and "this machine" is the host libcurl parses out of the
// address (a user name, a longer host or a query that merely starts like a loopback address is
// another host). An empty endpoint is off without a complaint.
TEST(AnalyticsClient, SendsOnlyToAnHttpsOrLoopbackEndpoint) {
    enum Verdict { OFF, REFUSED, USED };
    const std::pair<const char*, Verdict> cases[] = {
        {"", OFF},
        {"http://analytics.example.com/events", REFUSED},
        {"file:///tmp/events", REFUSED},
        {"not an address", REFUSED},
        {"http://127.0.0.1:8080/events", USED},
        {"http://localhost/events", USED},
        {"HTTP://LocalHost:9000/", USED},
        {"http://[::1]:8080/events", USED},
        {"https://127.0.0.1.example.org/events", USED},
        {"http://localhost:80@example.org/", REFUSED},
        {"http://127.0.0.1:80@example.org/", REFUSED},
        {"http://127.0.0.1.example.org/events", REFUSED},
        {"http://localhost.example.org/", REFUSED},
        {"http://example.org/?next=http://localhost/", REFUSED},
        {"http://[::1].example.org/", REFUSED},
    };
    for (const auto& [endpoint, verdict] : cases) {
        SCOPED_TRACE(endpoint);
        fakes::FakeHttpClient http;
        AnalyticsClient analytics(http, endpoint);
        analytics.start("0123456789abcdef", KEY, "1.0");
        analytics.logEvent("trackLevel", {{"levelValue", 1}});
        EXPECT_EQ(analytics.enabled(), verdict == USED) << analytics.startError();
        EXPECT_EQ(http.sent.size(), verdict == USED ? 1u : 0u);
        EXPECT_EQ(analytics.startError().empty(), verdict != REFUSED);
        EXPECT_EQ(analytics.startError().find(KEY), std::string::npos);
    }
}

// A redirect would take the key and the event to whatever host it names, plain http included.
TEST(AnalyticsClient, DoesNotFollowARedirect) {
    MainThreadQueue queue;
    HttpClient http(queue);
    fakes::LoopbackServer elsewhere;
    fakes::LoopbackServer server;
    server.redirect(307, elsewhere.url("/collect"));
    AnalyticsClient analytics(http, server.url("/events"));
    analytics.start("0123456789abcdef", KEY, "1.0");
    analytics.logEvent("LevelUp", {{"levelValue", 2}});
    analytics.logEvent("LevelUp", {{"levelValue", 3}});
    // One worker sends them in turn: once the second has arrived, the first one's redirect
    // would have been followed.
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_TRUE(elsewhere.requests().empty());
}

TEST(AnalyticsClient, ReachesARealServerOffTheGameThread) {
    MainThreadQueue queue;
    HttpClient http(queue);
    fakes::LoopbackServer server;
    AnalyticsClient analytics(http, server.url("/events"));
    analytics.start("0123456789abcdef", "", "1.0");
    analytics.logEvent("trackSocial", {{"network", "mail"}, {"action", "share"}});
    ASSERT_TRUE(server.waitForRequests(1));
    const auto sent = server.requests().front();
    EXPECT_EQ(sent.path, "/events");
    EXPECT_EQ(nlohmann::json::parse(sent.body)["properties"]["network"], "mail");
    for (const auto& [k, v] : sent.headers) {
        EXPECT_NE(k, "X-Game-Key") << "an empty key is not sent";
    }
}

}  // namespace
