/*
 * Checks how the gateway handles its remote advertising configuration, with the test answering
 * each recorded request by hand. A usable reply updates the networks, shows the visible banner
 * again, picks the full-screen network anew and ends the asking. A fault or an unusable reply
 * leaves the ids alone and plans another request a minute later, built from the state at that
 * time. Recorded requests are answered by index, so a loop over cases clears the record before
 * each new gateway.
 */
#include "BuildSettings.h"
#include "gateway/GatewayTestFixture.h"

using namespace vellodrim;
using namespace gatewaytest;

namespace {

const std::string ADMOB_ID = build_settings::ADMOB_UNIT_ID;
const std::string REVMOB_ID = build_settings::REVMOB_UNIT_ID;

class RemoteAdDataTest : public GatewayTest {
  protected:
    // Follows the order of the gateway's list, RevMob first and AdMob second.
    IAdNetwork& revMob() { return *gateway->adNetworks()->getItemAt(0); }
    IAdNetwork& adMob() { return *gateway->adNetworks()->getItemAt(1); }
    // Requests sent so far after the clock moved on by ms.
    std::size_t requestsAfter(double ms) {
        // Timers that fall due run inside this call, so the count already includes a retry sent at
        // that moment.
        scheduler.advanceBy(ms);
        return http->sent.size();
    }
};

TEST_F(RemoteAdDataTest, UsableRepliesTakeTheIdsGivenAndAreNotAskedAgain) {
    // The fields after the reply are the values expected once it has been handled, not values set
    // beforehand.
    struct Case {
        const char* reply;
        std::string revMobId;
        int revMobWeight;
        std::string adMobId;
        int adMobWeight;
    };
    const int revDefault = build_settings::REVMOB_HITS_WEIGHT;
    const int adDefault = build_settings::ADMOB_HITS_WEIGHT;
    // A network's entry counts only with an id: the third reply gives RevMob weight 9 with an
    // empty id, and the default weight stays. Numbers and text are converted, so "7" gives the
    // weight 7 and 12345 the id "12345". Null, false, 0, an empty string and an array all count as
    // usable replies that change nothing.
    const std::vector<Case> cases = {
        {R"({"AdMobNetworkId": "ca-remote", "AdMobNetworkHitsWeight": 3})", REVMOB_ID, revDefault,
         "ca-remote", 3},
        {R"({"RevMobNetworkId": "rv-remote", "RevMobNetworkHitsWeight": "7",
             "AdMobNetworkId": "ca-remote"})",
         "rv-remote", 7, "ca-remote", adDefault},
        {R"({"RevMobNetworkId": "", "AdMobNetworkId": null, "RevMobNetworkHitsWeight": 9})",
         REVMOB_ID, revDefault, ADMOB_ID, adDefault},
        {R"({"AdMobNetworkId": 12345})", REVMOB_ID, revDefault, "12345", adDefault},
        {"{}", REVMOB_ID, revDefault, ADMOB_ID, adDefault},
        {"null", REVMOB_ID, revDefault, ADMOB_ID, adDefault},
        {"false", REVMOB_ID, revDefault, ADMOB_ID, adDefault},
        {"0", REVMOB_ID, revDefault, ADMOB_ID, adDefault},
        {R"("")", REVMOB_ID, revDefault, ADMOB_ID, adDefault},
        {"[1, 2]", REVMOB_ID, revDefault, ADMOB_ID, adDefault},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        AdMobNetwork::resetSharedInstance();
        http->sent.clear();
        // The first draw, 0.75, makes init pick AdMob; the second, 0.25, is used when the reply is
        // handled and gives RevMob, so the second pick is visible.
        make({0.75, 0.25});
        gateway->init();
        EXPECT_EQ(gateway->currentFullScreenAdNetwork()->adNetworkName(), "AdMobNetwork");
        // The banner must be up before the reply, as reloading a network without a banner on
        // screen sends nothing.
        gateway->showAd(false);
        plugin->calls.clear();

        http->answerOk(0, c.reply);
        EXPECT_TRUE(gateway->remoteAdDataLoaded());
        EXPECT_EQ(revMob().currentId(), c.revMobId);
        EXPECT_EQ(revMob().currentHitsWeight(), c.revMobWeight);
        EXPECT_EQ(adMob().currentId(), c.adMobId);
        EXPECT_EQ(adMob().currentHitsWeight(), c.adMobWeight);
        // Holds for replies without an id as well: the banner is hidden and shown again with the
        // id it had.
        EXPECT_EQ(plugin->calls, (Calls{"hideBanner", "showBanner " + c.adMobId}))
            << "the banner on screen is shown again with its id";
        EXPECT_EQ(gateway->currentFullScreenAdNetwork()->adNetworkName(), "RevMobNetwork")
            << "the full-screen network is picked again";
        // Ten retry periods pass and the count stays at the one request from init.
        EXPECT_EQ(requestsAfter(10 * BaseGateway::REMOTE_AD_DATA_RETRY_MS), 1u);
    }
}

TEST_F(RemoteAdDataTest, FaultsAndUnusableRepliesAreAskedAgainAfterAMinuteWithoutLimit) {
    // A reply nested as deep as the reply cap allows: writing its id out as text used to
    // overflow the stack of the sanitizer build.
    const std::string deep =
        R"({"AdMobNetworkId": )" + std::string(32000, '[') + std::string(32000, ']') + "}";
    // Valid JSON can be unusable too: non-empty text, non-zero numbers and true are refused,
    // though their empty counterparts are accepted. The nested case has 32000 opening and 32000
    // closing brackets. The null entry stands for a transport fault, and the flag beside it picks
    // the way to answer.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"not json", true}, {R"("configured")", true},       {"5", true},          {"0.5", true},
        {"true", true},     {"{\"AdMobNetworkId\": ", true}, {deep.c_str(), true}, {nullptr, false},
    };
    for (const auto& [reply, isReply] : cases) {
        // Cut to 40 characters so that a failure in the nested case does not print some 64000
        // brackets.
        SCOPED_TRACE(reply ? std::string(reply).substr(0, 40) : "fault");
        AdMobNetwork::resetSharedInstance();
        http->sent.clear();
        make();
        gateway->init();
        // In the first round one request is out. After the bad answer the count is still 1 at one
        // millisecond before the minute and 2 at the full minute. Three rounds show that the wait
        // neither grows nor stops after a failure.
        for (std::size_t attempt = 0; attempt < 3; ++attempt) {
            ASSERT_EQ(http->sent.size(), attempt + 1);
            if (isReply) {
                http->answerOk(attempt, reply);
            } else {
                http->answerFault(attempt);
            }
            EXPECT_FALSE(gateway->remoteAdDataLoaded());
            EXPECT_EQ(requestsAfter(BaseGateway::REMOTE_AD_DATA_RETRY_MS - 1), attempt + 1);
            EXPECT_EQ(requestsAfter(1), attempt + 2);
        }
        EXPECT_EQ(adMob().currentId(), ADMOB_ID);
    }
}

TEST_F(RemoteAdDataTest, EachAttemptBuildsItsParametersAfreshAndIgnoresALateAnswer) {
    make();
    gateway->init();
    http->answerFault(0);
    // Both values change while the retry is waiting. The second request must carry them, so the
    // parameters cannot be kept from the first.
    day = 1;
    adMob().setRemoteId("changed-meanwhile");
    scheduler.advanceBy(BaseGateway::REMOTE_AD_DATA_RETRY_MS);
    ASSERT_EQ(http->sent.size(), 2u);
    EXPECT_EQ(http->last().query[2],
              (std::pair<std::string, std::string>{"AdMobNetworkId", "changed-meanwhile"}));
    EXPECT_EQ(http->last().query[3], (std::pair<std::string, std::string>{"cacheTime", "1"}))
        << "no leading zero";
    // Answers the first request after the second has gone out. If it were taken, the old id would
    // be set and the asking would end too early.
    http->answerOk(0, R"({"AdMobNetworkId": "stale"})");
    EXPECT_FALSE(gateway->remoteAdDataLoaded()) << "the first request is no longer listened to";
    http->answerOk(1, R"({"AdMobNetworkId": "fresh"})");
    EXPECT_EQ(adMob().currentId(), "fresh");
}

TEST_F(RemoteAdDataTest, NoEndpointMeansNoRequestEver) {
    // No address, a scheme other than HTTP, and a scheme without a host: each turns the fetch off,
    // with no retry planned either.
    for (const char* endpoint : {"", "ftp://ads.example.com/", "https://"}) {
        SCOPED_TRACE(endpoint);
        http->sent.clear();
        make({0.75}, endpoint);
        gateway->init();
        scheduler.advanceBy(5 * BaseGateway::REMOTE_AD_DATA_RETRY_MS);
        EXPECT_TRUE(http->sent.empty());
    }
}

TEST_F(RemoteAdDataTest, AGatewayGoneBeforeItsRetryIsNotCalled) {
    make();
    gateway->init();
    http->answerFault(0);
    // The fault has planned a retry by now. Destroying the gateway must cancel it, or advancing
    // the clock would call into a dead object.
    gateway.reset();
    scheduler.advanceBy(BaseGateway::REMOTE_AD_DATA_RETRY_MS);
    EXPECT_EQ(http->sent.size(), 1u);
}

}  // namespace
