/*
 * Fetches the remote advertising configuration through the real HTTP client from a server on this
 * machine, and checks the request as well as the handling of good, bad, late and oversized
 * replies. Two clocks are at work: the transfer and its timeout run in real time, while the retry
 * waits on a scheduler the test advances by hand. Replies pass through a queue, so a test has to
 * pump it after init before it looks at the gateway.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "BuildSettings.h"
#include "gateway/AndroidGateway.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Scheduler.h"
#include "platform/services/HttpClient.h"
#include "support/FakeAdvertisingPlugin.h"
#include "support/LoopbackServer.h"
#include "support/ScriptedRandom.h"

using namespace vellodrim;
using namespace std::chrono_literals;

namespace {

const std::string ADMOB_ID = build_settings::ADMOB_UNIT_ID;
const std::string REVMOB_ID = build_settings::REVMOB_UNIT_ID;

// The remote advertising configuration against a real server on this machine.
class RemoteAdDataLoopbackTest : public ::testing::Test {
  protected:
    RemoteAdDataLoopbackTest() {
        AdMobNetwork::resetSharedInstance();
        GatewayServices services;
        services.http = std::make_shared<platform::services::HttpClient>(queue);
        services.createAdPlugin = [this] { return plugin; };
        services.random = std::make_shared<testsupport::ScriptedRandom>();
        services.dayOfMonth = [] { return 9; };
        // The path is there to be dropped: the request must arrive at "/".
        services.remoteAdDataUrl = server.url("/ignored/path");
        // Keeps the case without an answer short. The timeout has to stay well below the 8 seconds
        // that the pump allows.
        services.remoteAdDataTimeout = 300ms;
        gateway = std::make_unique<AndroidGateway>(std::move(services), platform::UserSettings{});
    }
    ~RemoteAdDataLoopbackTest() override {
        // The gateway goes first, while the queue, the scheduler and the server it was built on
        // are all still alive.
        gateway.reset();
        AdMobNetwork::resetSharedInstance();
    }

    // Drains the game thread's queue until the reply was taken or a retry is planned.
    bool pumpUntilHandled() {
        // Real time, because the scheduler stands still here and could not end the wait.
        const auto deadline = std::chrono::steady_clock::now() + 8s;
        while (std::chrono::steady_clock::now() < deadline) {
            queue.waitFor(20ms);
            queue.drain();
            // A usable reply sets the loaded flag and a failed one plans a retry, so one of the
            // two marks the end of an attempt. Any pending timer is taken for that retry; another
            // timer in the gateway would end the wait too early.
            if (gateway->remoteAdDataLoaded() || scheduler.hasPendingTimers()) {
                return true;
            }
        }
        return false;
    }
    IAdNetwork& network(std::size_t i) { return *gateway->adNetworks()->getItemAt(i); }

    platform::Scheduler scheduler;
    platform::Scheduler::ScopedInstall install{scheduler};
    platform::MainThreadQueue queue;
    fakes::LoopbackServer server;
    std::shared_ptr<fakes::FakeAdvertisingPlugin> plugin =
        std::make_shared<fakes::FakeAdvertisingPlugin>();
    std::unique_ptr<AndroidGateway> gateway;
};

TEST_F(RemoteAdDataLoopbackTest, TheRequestReachesTheHostRootWithItsParametersInOrder) {
    // An empty object counts as usable, so no retry follows and exactly one request is recorded.
    server.reply(200, "{}");
    gateway->init();
    ASSERT_TRUE(pumpUntilHandled());
    const auto sent = server.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].path, "/");
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(sent[0].params, (std::vector<P>{{"applicationId", build_settings::APPLICATION_ID},
                                              {"RevMobNetworkId", REVMOB_ID},
                                              {"AdMobNetworkId", ADMOB_ID},
                                              {"cacheTime", "9"}}));
}

// One reply and what must hold after it: whether it ends the asking, and the id each network then
// uses. With neverAnswers the body is prepared but held back, so its id must not turn up.
struct ReplyCase {
    const char* name;
    int status;
    std::string body;
    bool neverAnswers;
    bool usable;
    std::string revMobId;
    std::string adMobId;
};

// GoogleTest finds this by its parameter type and prints the short name in place of the raw bytes
// of the struct.
void PrintTo(const ReplyCase& c, std::ostream* os) {
    *os << c.name;
}

class RemoteAdDataReplies : public RemoteAdDataLoopbackTest,
                            public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(RemoteAdDataReplies, AreTakenOrAskedAgainAfterAMinute) {
    const auto& c = GetParam();
    server.reply(c.status, c.body);
    if (c.neverAnswers) {
        // Has to come before init, which sends the request.
        server.hold();
    }
    gateway->init();
    ASSERT_TRUE(pumpUntilHandled());
    EXPECT_EQ(gateway->remoteAdDataLoaded(), c.usable);
    EXPECT_EQ(network(0).currentId(), c.revMobId);
    EXPECT_EQ(network(1).currentId(), c.adMobId);
    // Lets the held request go and prepares a usable reply for the retry, which would otherwise
    // meet the same fault again.
    server.release();
    server.reply(200, "{}");

    if (c.usable) {
        EXPECT_FALSE(scheduler.hasPendingTimers()) << "no further request after a usable reply";
    } else {
        // Jumps over the minute on the manual clock, so the retry goes out without a real wait.
        scheduler.advanceBy(BaseGateway::REMOTE_AD_DATA_RETRY_MS);
        ASSERT_TRUE(server.waitForRequests(2)) << "the retry after a minute";
        // The retry timer has fired and is no longer pending, so the pump now waits for the second
        // reply.
        ASSERT_TRUE(pumpUntilHandled());
        EXPECT_TRUE(gateway->remoteAdDataLoaded());
    }
}

// The 500 reply carries a proper id, which shows that the status is judged before the body. In the
// last case the padding alone is as long as the default reply cap, so the whole body exceeds it.
// The names become parts of test names, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Loopback, RemoteAdDataReplies,
    ::testing::Values(
        ReplyCase{"AdMobIdOnly", 200, R"({"AdMobNetworkId": "ca-loop"})", false, true, REVMOB_ID,
                  "ca-loop"},
        ReplyCase{"BothIds", 200, R"({"RevMobNetworkId": "rv-loop", "AdMobNetworkId": "ca-loop"})",
                  false, true, "rv-loop", "ca-loop"},
        ReplyCase{"EmptyObject", 200, "{}", false, true, REVMOB_ID, ADMOB_ID},
        ReplyCase{"Null", 200, "null", false, true, REVMOB_ID, ADMOB_ID},
        ReplyCase{"NotJson", 200, "<html>maintenance</html>", false, false, REVMOB_ID, ADMOB_ID},
        ReplyCase{"NonEmptyString", 200, R"("ok")", false, false, REVMOB_ID, ADMOB_ID},
        ReplyCase{"ErrorStatus", 500, R"({"AdMobNetworkId": "ca-loop"})", false, false, REVMOB_ID,
                  ADMOB_ID},
        ReplyCase{"NeverAnswers", 200, R"({"AdMobNetworkId": "ca-loop"})", true, false, REVMOB_ID,
                  ADMOB_ID},
        ReplyCase{"LargerThanTheCap", 200,
                  R"({"AdMobNetworkId": "ca-loop", "pad": ")" +
                      std::string(platform::services::HttpRequest::DEFAULT_MAX_REPLY_BYTES, 'x') +
                      R"("})",
                  false, false, REVMOB_ID, ADMOB_ID}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

}  // namespace
