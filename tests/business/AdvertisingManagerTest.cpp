/*
 * Checks which links the advertising manager hands to its opener. The fixture gives the manager a
 * fake opener that lists them, and the installed recording gateway supplies the application id
 * that goes into the market link.
 */
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "business/AdvertisingManager.h"
#include "support/FakeUrlOpener.h"
#include "support/RecordingGateway.h"

using namespace vellodrim;

namespace {

class AdvertisingManagerTest : public ::testing::Test {
  protected:
    AdvertisingManagerTest() { manager.urlOpener = opener; }
    testsupport::RecordingGateway::Installed gateway;
    std::shared_ptr<fakes::FakeUrlOpener> opener = std::make_shared<fakes::FakeUrlOpener>();
    AdvertisingManager manager;
};

TEST_F(AdvertisingManagerTest, EachLinkOpensItsPageAndTheMarketCarriesTheApplicationId) {
    gateway->applicationId = "air.com.quillfen.vellodrim";
    manager.navigateToAndroidMarket();
    manager.navigateToQuillfen();
    manager.navigateToRPG();
    EXPECT_EQ(opener->opened,
              (std::vector<std::string>{
                  std::string(build_settings::ANDROID_GAMES_URL) + "?id=air.com.quillfen.vellodrim",
                  build_settings::HOME_URL, build_settings::RPG_GAMES_URL}));
}

TEST_F(AdvertisingManagerTest, TheIdCannotLeaveTheQueryValue) {
    // The space, &, = and # may not stand in a query value as they are, so they must arrive as
    // %20, %26, %3D and %23; letters and digits stay unchanged.
    gateway->applicationId = "a b&x=1#frag";
    manager.navigateToAndroidMarket();
    ASSERT_EQ(opener->opened.size(), 1u);
    EXPECT_EQ(opener->opened.front(),
              std::string(build_settings::ANDROID_GAMES_URL) + "?id=a%20b%26x%3D1%23frag");
}

TEST_F(AdvertisingManagerTest, WithoutAnOpenerOrAGatewayNothingBreaks) {
    // This manager was given no opener, so the call has nowhere to send the link; the test only
    // asks that it returns.
    AdvertisingManager bare;
    bare.navigateToQuillfen();
    // With the gateway gone the id is empty, yet the market link is still opened.
    ANEGatewayClass::reset();
    manager.navigateToAndroidMarket();
    EXPECT_EQ(opener->opened,
              std::vector<std::string>{std::string(build_settings::ANDROID_GAMES_URL) + "?id="});
}

TEST(AdvertisingManagerSettings, TheLinksAreWebAddressesTheOpenerAccepts) {
    for (const char* url : {build_settings::ANDROID_GAMES_URL, build_settings::HOME_URL,
                            build_settings::RPG_GAMES_URL}) {
        EXPECT_TRUE(platform::services::isOpenableUrl(url)) << url;
        EXPECT_EQ(std::string(url).back(), '/') << url;
    }
}

}  // namespace
