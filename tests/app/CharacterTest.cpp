/*
 * Checks the character page, where plus and minus move the hero's free points into a pending
 * reserve and nothing reaches the hero until the save button is tapped. A helper opens the page on
 * a new hero with a known number of points; the tests then compare what the controls show, what
 * the model's hero holds and what the save file on disk says. The rest covers switching between
 * the points, shop and dress-up views, the leaderboard button and the Russian texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "events/MainManagerEvent.h"
#include "model/ADConst.h"
#include "model/StatPointFactors.h"
#include "model/entity/GameSharedObject.h"
#include "model/entity/rpg/Personage.h"
#include "support/GameFlows.h"
#include "support/GameHarness.h"
#include "support/ShownTexts.h"
#include "view/Character.h"

using testsupport::GameFlows;
using testsupport::GameHarness;
using vellodrim::Character;
using vellodrim::MainManagerEvent;
using vellodrim::MobileGame;
using vellodrim::StatPoinControl;

namespace {

// A new hero with the given free points, on the character page.
vellodrim::Personage& heroWithPoints(GameHarness& h, int freePoints) {
    // The points are set before the page opens, so it starts with them. The returned reference is
    // to the hero of the current game and not to a copy, which lets tests change its stats and
    // read them back.
    GameFlows::newGame(h);
    auto& hero = *h.model().currentGame()->personage();
    hero.freePoints = freePoints;
    GameFlows::post(MainManagerEvent::OPEN_CHARACTER_PAGE);
    return hero;
}

std::vector<StatPoinControl*> controls(Character& page) {
    return {page.maxHealthPoint.get(), page.damagePoint.get(), page.armorPoint.get(),
            page.intelligencePoint.get()};
}

// Reads the file and not the model, so a check through this proves that the hero was written. With
// no file the parse throws and the test fails.
nlohmann::json savedHero(GameHarness& h) {
    std::ifstream in(h.dataFolder() / (std::string(vellodrim::ADConst::UNIQUE_ID) + ".json"));
    return nlohmann::json::parse(in)["saveObject"]["gameSharedObject"]["personage"];
}

}  // namespace

TEST(CharacterPoints, ThreeFreePointsDisableEveryPlusWhicheverControlsTakeThem) {
    // Either one control takes all three points or three controls take one each; the points are a
    // shared pool, so both must use it up. The names have to end in "Plus", as the test cuts the
    // last four letters to reach the opposite button: "damagePointPlus" becomes
    // "damagePointMinus".
    const std::vector<std::vector<std::string>> spreads = {
        {"damagePointPlus", "damagePointPlus", "damagePointPlus"},
        {"maxHealthPointPlus", "armorPointPlus", "intelligencePointPlus"},
    };
    for (const auto& presses : spreads) {
        GameHarness h;
        heroWithPoints(h, 3);
        auto& page = *h.view().character;
        for (auto* c : controls(page)) {
            EXPECT_TRUE(c->plusBtn->enabled());
            EXPECT_FALSE(c->minusBtn->enabled());
        }
        for (const auto& name : presses) {
            h.tap(name);
        }
        EXPECT_EQ(page.reservePoints(), 3);
        // With the pool empty every plus is off, yet a minus stays on where its control holds
        // pending points. In the first spread that is damage alone, in the second all but damage.
        for (auto* c : controls(page)) {
            EXPECT_FALSE(c->plusBtn->enabled()) << c->name();
            EXPECT_EQ(c->minusBtn->enabled(), c->thisPoint() > 0) << c->name();
        }
        // One minus on a control with pending points enables every plus again.
        h.tap(presses.back().substr(0, presses.back().size() - 4) + "Minus");
        for (auto* c : controls(page)) {
            EXPECT_TRUE(c->plusBtn->enabled()) << c->name();
        }
    }
}

TEST(CharacterPoints, WithNoFreePointsEverythingIsOffAndSaveStillWrites) {
    GameHarness h;
    auto& hero = heroWithPoints(h, 0);
    auto& page = *h.view().character;
    for (auto* c : controls(page)) {
        EXPECT_FALSE(c->plusBtn->enabled());
        EXPECT_FALSE(c->minusBtn->enabled());
    }
    const int damage = hero.damage();
    // Removing the file first means that the one read below can come from nowhere but this tap,
    // even though no stat has changed.
    std::filesystem::remove(h.dataFolder() /
                            (std::string(vellodrim::ADConst::UNIQUE_ID) + ".json"));
    h.tap("characterSaveBtn");
    EXPECT_EQ(savedHero(h)["damage"], damage);
}

TEST(CharacterPoints, SaveMakesThePendingPointsTheHerosAndWritesThem) {
    GameHarness h;
    auto& hero = heroWithPoints(h, 5);
    auto& page = *h.view().character;
    // Changed while the page is open, and the page still counts from the new value: 10 plus two
    // pending points shows as 12.
    hero.damage = 10;
    const int armor = hero.armor();
    const int maxHealth = hero.maxHealth();
    // A health point buys the step the campaign's balance was proven with, not a single point.
    const int healthStep = vellodrim::StatPointFactors::MAX_HEALTH;
    h.tap("damagePointPlus");
    h.tap("damagePointPlus");
    h.tap("maxHealthPointPlus");
    EXPECT_EQ(page.damagePoint->summaryStatValue(), 12);
    EXPECT_EQ(page.maxHealthPoint->summaryStatValue(), maxHealth + healthStep);
    // Pending points are shown on the page but not yet given to the hero.
    EXPECT_EQ(hero.damage(), 10);
    EXPECT_NE(page.damagePoint->labelText().find("12"), std::string::npos);
    h.tap("armorPointPlus");
    // Every plus stays on: 4 of 5 points are pending.
    for (auto* c : controls(page)) {
        EXPECT_TRUE(c->plusBtn->enabled());
    }
    h.renderPng("character_points_en");

    h.tap("characterSaveBtn");
    EXPECT_EQ(hero.damage(), 12);
    EXPECT_EQ(hero.armor(), armor + 1);
    EXPECT_EQ(hero.maxHealth(), maxHealth + healthStep);
    // Four of the five points were spent: two on damage, one on health and one on armor.
    EXPECT_EQ(hero.freePoints(), 1);
    EXPECT_EQ(page.reservePoints(), 0);
    EXPECT_EQ(page.damagePoint->thisPoint(), 0);
    // The pending part is back to 0 and the total is still 12, because the two points are now in
    // the hero's own stat and must not be counted twice.
    EXPECT_EQ(page.damagePoint->summaryStatValue(), 12);
    const auto saved = savedHero(h);
    EXPECT_EQ(saved["damage"], 12);
    EXPECT_EQ(saved["armor"], armor + 1);
    EXPECT_EQ(saved["maxHealth"], maxHealth + healthStep);
    EXPECT_EQ(saved["freePoints"], 1);
}

// A save may hold the largest int as a stat and as free points: spending them saturates
// instead of wrapping, and the hero written then still loads.
TEST(CharacterPoints, PointsOnAStatAtTheEdgeOfTheIntRangeSaturate) {
    constexpr int MAX = std::numeric_limits<int>::max();
    GameHarness h;
    auto& hero = heroWithPoints(h, MAX);
    // Three short of the largest int, so two health points, each worth more than one, run into the
    // limit.
    hero.maxHealth = MAX - 3;
    // Opens the page again on the changed stat with nothing pending.
    GameFlows::post(MainManagerEvent::OPEN_CHARACTER_PAGE);
    auto& page = *h.view().character;
    h.tap("maxHealthPointPlus");
    h.tap("maxHealthPointPlus");
    EXPECT_EQ(page.maxHealthPoint->summaryStatValue(), MAX);
    h.tap("characterSaveBtn");
    EXPECT_EQ(savedHero(h)["maxHealth"], MAX);
    // Both points are charged in full, whatever part of their gain the limit cut off.
    EXPECT_EQ(savedHero(h)["freePoints"], MAX - 2);
    h.restart();
    EXPECT_TRUE(h.model().haveSave());
}

TEST(CharacterPoints, LeavingDropsNothingButComingBackStartsAfresh) {
    GameHarness h;
    auto& hero = heroWithPoints(h, 4);
    auto& page = *h.view().character;
    const int health = hero.maxHealth();
    h.tap("maxHealthPointPlus");
    h.tap("maxHealthPointPlus");
    // BACK goes to the map and saves nothing.
    h.pressBack();
    EXPECT_EQ(h.state(), MobileGame::STATE_LEVEL_MAP);
    // Neither the hero in memory nor the one in the file has gained from the two abandoned points.
    EXPECT_EQ(hero.maxHealth(), health);
    EXPECT_EQ(savedHero(h)["maxHealth"], health);

    // Opening the page clears the pending points, and the hero still has all four to spend since
    // none were ever taken from it.
    GameFlows::post(MainManagerEvent::OPEN_CHARACTER_PAGE);
    EXPECT_EQ(page.reservePoints(), 0);
    EXPECT_EQ(page.maxHealthPoint->thisPoint(), 0);
    EXPECT_EQ(page.maxHealthPoint->summaryStatValue(), health);
    EXPECT_EQ(hero.freePoints(), 4);
    h.tap("characterMapBtn");
    EXPECT_EQ(h.state(), MobileGame::STATE_LEVEL_MAP);
}

TEST(CharacterPoints, TheLinksFollowANewHero) {
    GameHarness h;
    heroWithPoints(h, 2);
    auto& page = *h.view().character;
    auto other = h.model().currentGame()->personage()->clone();
    other->damage = 77;
    other->freePoints = 9;
    // Replaces the hero under the open page. The controls must read the new object at once, and
    // the save below must write to it: damage goes from 77 to 78 and free points from 9 to 8.
    h.model().currentGame()->personage = other;
    EXPECT_EQ(page.damagePoint->statValue(), 77);
    EXPECT_EQ(page.damagePoint->freePoints(), 9);
    h.tap("damagePointPlus");
    h.tap("characterSaveBtn");
    EXPECT_EQ(other->damage(), 78);
    EXPECT_EQ(other->freePoints(), 8);
}

TEST(CharacterViews, TheBarSwitchesViewsAndOpenReturnsToPoints) {
    GameHarness h;
    heroWithPoints(h, 1);
    auto& page = *h.view().character;
    EXPECT_EQ(page.currentState(), Character::POINTS);
    // The panel cannot be found until the shop is first opened. After that it stays findable and
    // is merely hidden, which the later checks on the other views rely on.
    EXPECT_EQ(h.find("characterShopPanel"), nullptr);
    h.tap("characterTab_shop");
    EXPECT_EQ(page.currentState(), Character::SHOP);
    ASSERT_NE(h.find("characterShopPanel"), nullptr);
    EXPECT_TRUE(GameHarness::showing(*h.find("characterShopPanel")));
    EXPECT_FALSE(GameHarness::showing(*page.damagePoint));
    h.renderPng("character_shop_en");
    // The stat controls work in every view.
    page.damagePoint->plusClickHandler();
    EXPECT_EQ(page.reservePoints(), 1);
    h.tap("characterTab_dressUp");
    EXPECT_EQ(page.currentState(), Character::DRESS_UP);
    EXPECT_FALSE(GameHarness::showing(*h.find("characterShopPanel")));
    // Nothing to wear yet, and the view says so where the other views have their panel.
    const auto* dressUp = h.find("characterDressUpPanel");
    ASSERT_NE(dressUp, nullptr);
    EXPECT_TRUE(GameHarness::showing(*dressUp));
    EXPECT_FALSE(GameHarness::showing(*page.damagePoint));
    const auto* message = h.find("characterDressUpPanelMessage");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(static_cast<const platform::ui::Label*>(message)->text(), "Nothing to wear yet");
    h.renderPng("character_dress_up_en");
    h.tap("characterTab_shop");
    EXPECT_TRUE(GameHarness::showing(*h.find("characterShopPanel")));
    EXPECT_FALSE(GameHarness::showing(*dressUp));
    h.tap("characterTab_dressUp");
    h.tap("characterTab_points");
    EXPECT_TRUE(GameHarness::showing(*page.damagePoint));
    EXPECT_FALSE(GameHarness::showing(*dressUp));
    // Leaves the page on a view other than points, so that opening it again has something to
    // reset.
    h.tap("characterTab_dressUp");

    GameFlows::post(MainManagerEvent::GO_TO_LEVEL_MAP);
    GameFlows::post(MainManagerEvent::OPEN_CHARACTER_PAGE);
    EXPECT_EQ(page.currentState(), Character::POINTS);
    EXPECT_EQ(page.navigateBar.selectedIndex(), 0);
    // The point left pending from the shop view is gone as well.
    EXPECT_EQ(page.reservePoints(), 0);
}

TEST(CharacterButtons, LeaderboardSubmitsAndShows) {
    GameHarness h;
    heroWithPoints(h, 0);
    h.model().currentGame()->setScore(1234);
    // Leaves just the calls made by the tap, so their number and order can be checked: the score
    // is submitted first, then the leaderboard is shown.
    h.advertising->calls.clear();
    h.tap("characterLeaderboardBtn");
    ASSERT_EQ(h.advertising->calls.size(), 2u);
    EXPECT_NE(h.advertising->calls[0].find("submitScore"), std::string::npos);
    // The leading space ties the match to the start of the number, so a longer one ending in 1234
    // would not pass.
    EXPECT_NE(h.advertising->calls[0].find(" 1234"), std::string::npos);
    EXPECT_NE(h.advertising->calls[1].find("showLeaderboard"), std::string::npos);
}

TEST(CharacterPictures, RussianTexts) {
    GameHarness h({.languageCode = "ru"});
    heroWithPoints(h, 3);
    // Puts a pending point on the page, so the texts are checked in that state too.
    h.tap("damagePointPlus");
    h.renderPng("character_points_ru");
    testsupport::expectTextsInLanguage(h, *h.view().character, "ru");
    h.tap("characterTab_dressUp");
    h.renderPng("character_dress_up_ru");
    testsupport::expectTextsInLanguage(h, *h.view().character, "ru");
}
