/*
 * Checks that texts are looked up by key along a chain of locales, and that bound texts and
 * properties follow later changes. The installed manager holds the bundles and the chain; a
 * LocalizedText finds its string there and writes it into a component's property again when the
 * chain changes. Loading from disk, the shipped locale files and plain property bindings are
 * covered too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/ui/Binding.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/ResourceManager.h"
#include "platform/ui/ToggleButton.h"

using namespace platform;
using namespace platform::ui;

namespace fs = std::filesystem;

namespace {
struct ResourceFixture : testing::Test {
    ResourceManager resources;
    ResourceManager::ScopedInstall install{resources};
    void SetUp() override {
        resources.addBundle("en_US", {{"play", "Play"}, {"only.en", "English only"}});
        resources.addBundle("ru_RU", {{"play", "Играть"}});
        // Only locales in the chain are searched, so the Russian bundle stays out of use until a
        // test names it.
        resources.setLocaleChain({"en_US"});
    }
};
}  // namespace

TEST_F(ResourceFixture, LooksUpAlongTheChainAndGivesTheKeyWhenMissing) {
    EXPECT_EQ(resources.getString("play"), "Play");
    resources.setLocaleChain({"ru_RU"});
    EXPECT_EQ(resources.getString("play"), "Играть");
    EXPECT_EQ(resources.getString("only.en"), "only.en") << "no other locale is asked";
    EXPECT_FALSE(resources.hasString("only.en"));
    // Order decides: "play" would still come from ru_RU, and only keys missing there fall through
    // to en_US.
    resources.setLocaleChain({"ru_RU", "en_US"});
    EXPECT_EQ(resources.getString("only.en"), "English only");
}

TEST_F(ResourceFixture, EveryBoundTextFollowsALocaleChange) {
    Label a, b;
    LocalizedText ta{a.text, "play"};
    // The function is applied to whatever the lookup gives, so when the key is missing in ru_RU
    // the label shows "only.en!".
    LocalizedText tb{b.text, "only.en", [](const std::string& s) { return s + "!"; }};
    EXPECT_EQ(a.text(), "Play");
    EXPECT_EQ(b.text(), "English only!");
    resources.setLocaleChain({"ru_RU"});
    EXPECT_EQ(a.text(), "Играть");
    EXPECT_EQ(b.text(), "only.en!");
    { LocalizedText gone{a.text, "only.en"}; }
    resources.setLocaleChain({"en_US"});
    EXPECT_EQ(a.text(), "Play") << "a destroyed binding no longer writes";
}

TEST_F(ResourceFixture, LoadingKeepsTheBundleWhenTheFileIsBad) {
    fs::path dir = fs::temp_directory_path() / "vellodrim_ui_locale_test";
    fs::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(dir / "en_US.json") << R"({"play": "Go", "quit": "Quit"})";
    std::ofstream(dir / "ru_RU.json") << R"({"play": 5})";
    std::ofstream(dir / "de_DE.json") << "{not json";
    EXPECT_EQ(resources.loadBundle(dir.string(), "en_US"), "");
    EXPECT_EQ(resources.getString("play"), "Go");
    // Three kinds of failure follow: a value that is not a string, text that is not JSON, and a
    // file that does not exist. The fixture's bundle survives the first, as the Russian lookup
    // below shows.
    EXPECT_NE(resources.loadBundle(dir.string(), "ru_RU"), "");
    EXPECT_NE(resources.loadBundle(dir.string(), "de_DE"), "");
    EXPECT_NE(resources.loadBundle(dir.string(), "fr_FR"), "");
    resources.setLocaleChain({"ru_RU"});
    EXPECT_EQ(resources.getString("play"), "Играть");
    // A failed EXPECT does not end the test, so the directory is removed even after one.
    fs::remove_all(dir);
}

TEST(ResourceBundles, ShippedLocalesLoadAndHaveTheSameKeys) {
    ResourceManager resources;
    const std::string dir = std::string(VELLODRIM_ASSET_DIR) + "/locale";
    // ASSERT ends the test when a file does not load, before the parse below could throw on it.
    ASSERT_EQ(resources.loadBundle(dir, "en_US"), "");
    ASSERT_EQ(resources.loadBundle(dir, "ru_RU"), "");
    auto keys = [&](const std::string& locale) {
        std::set<std::string> out;
        std::ifstream in(dir + "/" + locale + ".json");
        std::string all((std::istreambuf_iterator<char>(in)), {});
        auto doc = nlohmann::json::parse(all);
        // Only the top-level keys go into the set, so the texts may differ but a key missing from
        // either file fails the comparison.
        for (const auto& [k, v] : doc.items()) {
            out.insert(k);
        }
        return out;
    };
    EXPECT_EQ(keys("en_US"), keys("ru_RU"));
}

TEST(Bindings, ComponentPropertiesBindOneWayAndTwoWay) {
    struct Model : Observable {
        Property<int> score{this, "score", 7};
        Property<bool> music{this, "music", true};
    } model;
    Label label;
    auto one =
        bindProperty(label.text, model.score, [](int s) { return "Score " + std::to_string(s); });
    EXPECT_EQ(label.text(), "Score 7");
    model.score = 8;
    EXPECT_EQ(label.text(), "Score 8");

    ToggleButton toggle;
    // Values pass both ways from here on: the toggle shows the model's value at once, and a change
    // on either side reaches the other.
    auto two = bindTwoWay(model.music, toggle.selected);
    EXPECT_TRUE(toggle.selected());
    toggle.selected = false;
    EXPECT_FALSE(model.music());
    model.music = true;
    EXPECT_TRUE(toggle.selected());
}
