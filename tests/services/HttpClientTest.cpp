/*
 * Exercises HttpClient over real sockets against a loopback server. Transfers run away from the
 * test's thread and their results are posted to a MainThreadQueue, so a callback runs when the
 * test drains that queue. Most tests go through the fixture's sendAndWait, which does the
 * draining; those about callback timing and shutdown also call send directly and wait on the
 * server instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "platform/core/MainThreadQueue.h"
#include "platform/services/HttpClient.h"
#include "support/LoopbackServer.h"

using namespace platform;
using namespace platform::services;
using namespace std::chrono_literals;

namespace {

class HttpClientTest : public ::testing::Test {
  protected:
    // Sends and drains the queue until the answer came (or a few seconds passed).
    std::optional<HttpResult> sendAndWait(HttpRequest request) {
        std::optional<HttpResult> result;
        // The handle must stay in a variable until the loop ends: once it is destroyed the
        // callback is no longer called, and the loop would run to its deadline.
        auto handle = client.send(std::move(request), [&](const HttpResult& r) { result = r; });
        const auto deadline = std::chrono::steady_clock::now() + 8s;
        while (!result && std::chrono::steady_clock::now() < deadline) {
            // Each wait is capped at 50 ms, so the deadline is checked again even when nothing is
            // ever posted.
            queue.waitFor(50ms);
            queue.drain();
        }
        return result;
    }

    MainThreadQueue queue;
    // The client posts into the queue, so it is declared after the queue and destroyed before it.
    HttpClient client{queue};
    fakes::LoopbackServer server;
};

TEST_F(HttpClientTest, GetFormEncodesTheQueryInOrderAndAnswersOnTheGameThreadOnly) {
    server.reply(200, R"({"a": 1})");
    HttpRequest request;
    request.url = server.url();
    request.query = {{"zeta", "last first"}, {"alpha", "a&b=c/d"}, {"cacheTime", "1"}};
    bool answered = false;
    auto handle = client.send(request, [&](const HttpResult&) { answered = true; });
    ASSERT_TRUE(server.waitForRequests(1));
    // The request has reached the server but nothing has drained the queue yet, so a true value
    // here would mean the callback ran on another thread.
    EXPECT_FALSE(answered) << "the callback must wait for the game thread's drain";

    auto result = sendAndWait(request);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok) << result->error;
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, R"({"a": 1})");
    const auto sent = server.requests().back();
    EXPECT_EQ(sent.method, "GET");
    EXPECT_EQ(sent.path, "/");
    // Form encoding turns the space into "+", while "&", "=" and "/" inside a value become %26,
    // %3D and %2F, so they can't be taken for separators. The pairs keep the order given, not
    // alphabetical order.
    EXPECT_EQ(sent.rawQuery, "zeta=last+first&alpha=a%26b%3Dc%2Fd&cacheTime=1");
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(sent.params,
              (std::vector<P>{{"zeta", "last first"}, {"alpha", "a&b=c/d"}, {"cacheTime", "1"}}));
}

TEST_F(HttpClientTest, PostSendsTheJsonBodyWithItsTypeAndHeaders) {
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = server.url("/events");
    request.body = R"({"event":"x"})";
    request.contentType = "application/json";
    request.headers = {"X-Game-Key: abc"};
    auto result = sendAndWait(request);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok) << result->error;
    const auto sent = server.requests().back();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/events");
    EXPECT_EQ(sent.body, R"({"event":"x"})");
    EXPECT_EQ(sent.contentType, "application/json");
    bool hasKey = false;
    // The request's header was one "name: value" string; the server hands it back split, so both
    // halves are compared.
    for (const auto& [k, v] : sent.headers) {
        hasKey = hasKey || (k == "X-Game-Key" && v == "abc");
    }
    EXPECT_TRUE(hasKey);
}

TEST_F(HttpClientTest, AReplyOfExactlyTheCapIsKeptAndOneByteMoreIsAFailure) {
    HttpRequest request;
    request.url = server.url();
    server.reply(200, std::string(HttpRequest::DEFAULT_MAX_REPLY_BYTES, 'x'), "text/plain");
    auto atCap = sendAndWait(request);
    ASSERT_TRUE(atCap);
    EXPECT_TRUE(atCap->ok) << atCap->error;
    EXPECT_EQ(atCap->body.size(), HttpRequest::DEFAULT_MAX_REPLY_BYTES);

    server.reply(200, std::string(HttpRequest::DEFAULT_MAX_REPLY_BYTES + 1, 'x'), "text/plain");
    auto over = sendAndWait(request);
    ASSERT_TRUE(over);
    EXPECT_FALSE(over->ok);
    // A reply over the cap is dropped whole, not cut to the cap and handed over.
    EXPECT_TRUE(over->body.empty());
    EXPECT_NE(over->error.find("larger"), std::string::npos) << over->error;
}

TEST_F(HttpClientTest, FailuresAreReportedAsFailures) {
    struct Case {
        const char* name;
        std::function<void(HttpRequest&)> setUp;
    };
    const std::vector<Case> cases = {
        {"error status", [&](HttpRequest&) { server.reply(503, "busy", "text/plain"); }},
        {"server never answers",
         [&](HttpRequest& r) {
             server.hold();
             // Far shorter than the 8 s that sendAndWait allows, so the client's own timeout ends
             // the request and is reported as a result.
             r.timeout = 200ms;
         }},
        {"nothing listens", [&](HttpRequest& r) { r.url = "http://127.0.0.1:1/"; }},
        {"not http", [&](HttpRequest& r) { r.url = "file:///etc/hostname"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request;
        request.url = server.url();
        // Runs after the default address is set, so a case can replace it.
        c.setUp(request);
        auto result = sendAndWait(request);
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->ok);
        EXPECT_TRUE(result->body.empty());
        EXPECT_FALSE(result->error.empty());
        // Undoes what a case did to the shared server. Without this, a leftover 503 or hold could
        // make a later case fail for the wrong reason.
        server.release();
        server.reply(200, "{}");
    }
}

TEST_F(HttpClientTest, ARedirectIsFollowedOnlyWhenTheRequestAllowsIt) {
    fakes::LoopbackServer target;
    target.reply(200, R"({"moved": true})");
    // Status 307 keeps the method and body, so a followed POST arrives at the target as a POST.
    server.redirect(307, target.url("/moved"));
    for (const bool follow : {true, false}) {
        SCOPED_TRACE(follow ? "followed" : "not followed");
        // The target's request list grows across both passes, so each pass compares with its own
        // starting count: 0 to 1 when followed, then 1 to 1 when not.
        const auto before = target.requests().size();
        HttpRequest request;
        request.method = HttpRequest::Method::Post;
        request.url = server.url("/events");
        request.body = "{}";
        request.contentType = "application/json";
        request.followRedirects = follow;
        auto result = sendAndWait(request);
        ASSERT_TRUE(result);
        // The answer has come, so a redirect that was going to be followed has been.
        EXPECT_EQ(target.requests().size(), before + (follow ? 1 : 0));
        EXPECT_EQ(result->ok, follow) << result->error;
        // An unfollowed redirect still reports its 307 to the caller, but with ok false.
        EXPECT_EQ(result->status, follow ? 200 : 307);
    }
}

TEST_F(HttpClientTest, AStoppedHandleNeverCallsBackButTheRequestStillGoesOut) {
    bool called = false;
    {
        HttpRequest request;
        request.url = server.url();
        // The handle dies at the end of this block, before anything drains the queue, so the
        // callback can't have run by then.
        auto handle = client.send(request, [&](const HttpResult&) { called = true; });
    }
    ASSERT_TRUE(server.waitForRequests(1));
    // A second request proves the first one's result has been posted by now.
    HttpRequest probe;
    probe.url = server.url();
    // This also drains the shared queue, which gives the first result its chance to be delivered.
    ASSERT_TRUE(sendAndWait(probe));
    EXPECT_FALSE(called);
}

TEST(HttpClientShutdown, DestroyingTheClientCutsAHangingTransferShort) {
    MainThreadQueue queue;
    fakes::LoopbackServer server;
    // The server accepts the request but withholds its answer, so the transfer is still open when
    // the client is destroyed.
    server.hold();
    const auto started = std::chrono::steady_clock::now();
    {
        HttpClient client(queue);
        HttpRequest request;
        request.url = server.url();
        auto handle = client.send(request, [](const HttpResult&) {});
        ASSERT_TRUE(server.waitForRequests(1));
    }
    // The time includes the client's destructor, which ran at the end of the block. A destructor
    // that sat out a long transfer would break the 5 s bound.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    server.release();
}

}  // namespace
