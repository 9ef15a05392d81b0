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

TEST(AnalyticsClient, AnEmptyOrUnsafeEndpointSendsNothing) {
    const std::pair<const char*, bool> cases[] = {
        {"", false},                                    // off, and no complaint
        {"http://analytics.example.com/events", true},  // would expose the key
        {"file:///tmp/events", true},
        {"not an address", true},
    };
    for (const auto& [endpoint, complains] : cases) {
        SCOPED_TRACE(endpoint);
        fakes::FakeHttpClient http;
        AnalyticsClient analytics(http, endpoint);
        analytics.start("0123456789abcdef", KEY, "1.0");
        analytics.logEvent("trackLevel", {{"levelValue", 1}});
        EXPECT_FALSE(analytics.enabled());
        EXPECT_TRUE(http.sent.empty());
        EXPECT_EQ(!analytics.startError().empty(), complains);
        EXPECT_EQ(analytics.startError().find(KEY), std::string::npos);
    }
}

// Plain http is for this machine only, and "this machine" is the host libcurl parses out of the
// address: a user name, a longer host or a query that merely starts like a loopback address is
// another host.
TEST(AnalyticsClient, PlainHttpIsAcceptedOnlyForALoopbackHost) {
    const std::pair<const char*, bool> cases[] = {
        {"http://127.0.0.1:8080/events", true},
        {"http://localhost/events", true},
        {"HTTP://LocalHost:9000/", true},
        {"http://[::1]:8080/events", true},
        {"https://127.0.0.1.example.org/events", true},
        {"http://localhost:80@example.org/", false},
        {"http://127.0.0.1:80@example.org/", false},
        {"http://127.0.0.1.example.org/events", false},
        {"http://localhost.example.org/", false},
        {"http://example.org/?next=http://localhost/", false},
        {"http://[::1].example.org/", false},
    };
    for (const auto& [endpoint, accepted] : cases) {
        SCOPED_TRACE(endpoint);
        fakes::FakeHttpClient http;
        AnalyticsClient analytics(http, endpoint);
        analytics.start("0123456789abcdef", KEY, "1.0");
        analytics.logEvent("trackLevel", {{"levelValue", 1}});
        EXPECT_EQ(analytics.enabled(), accepted) << analytics.startError();
        EXPECT_EQ(http.sent.size(), accepted ? 1u : 0u);
        EXPECT_EQ(analytics.startError().empty(), accepted);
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
