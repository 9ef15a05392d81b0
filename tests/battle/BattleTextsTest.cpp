#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "events/MainManagerEvent.h"
#include "model/LevelBattleData.h"
#include "model/entity/GameSharedObject.h"
#include "model/entity/ItemType.h"
#include "model/entity/MainLibraryData.h"
#include "model/entity/rpg/Action.h"
#include "support/GameFlows.h"
#include "support/GameHarness.h"
#include "support/TextFit.h"
#include "view/BattleRowItemRenderer.h"
#include "view/GameArea.h"
#include "view/control/StatPoinControl.h"
#include "view/game/UnitInformation.h"

using namespace vellodrim;
using testsupport::GameFlows;
using testsupport::GameHarness;

namespace {

// The last level with each number of kinds the campaign deals, where the level's number and the
// monster's figures are at their longest.
std::vector<int> lastLevelOfEachNumberOfKinds() {
    std::map<std::ptrdiff_t, int> lastByKinds;
    for (const auto& row : MainLibraryData::levels()) {
        const auto used = std::count_if(row.itemTypes.begin(), row.itemTypes.end(),
                                        [](int id) { return id != 0; });
        lastByKinds[used] = row.levelId;
    }
    std::vector<int> levels;
    for (const auto& [kinds, level] : lastByKinds) {
        levels.push_back(level);
    }
    return levels;
}

void chooseLanguage(GameHarness& h, int flag) {
    h.view().startGame->setSelectedLocaleIndex(flag);
    h.view().changeLangListHandler();
}

}  // namespace

// Panels, bars, status line, legend and combo banner: every text keeps to its place on levels of
// each number of kinds dealt, in English and after a change to Russian in the middle of a battle.
TEST(BattleTexts, EveryTextKeepsToItsPlaceInEachLanguage) {
    GameHarness h;
    GameFlows::newGame(h);
    auto& area = *h.view().gameArea;
    for (const int level : lastLevelOfEachNumberOfKinds()) {
        h.model().currentGame()->currentOpenLevel = level;
        GameFlows::post(MainManagerEvent::GO_TO_PLAY_LEVEL, level);
        ASSERT_EQ(h.state(), MobileGame::STATE_LEVEL_PLAY);
        h.advanceFrames(1);
        for (const int flag : {0, 1}) {
            chooseLanguage(h, flag);
            const std::string where = std::string(flag == 0 ? "English" : "Russian") + ", level " +
                                      std::to_string(level) + " of " +
                                      std::to_string(area.itemList().numRenderers()) + " kinds";
            // A score as long as a campaign gives.
            area.playerScore = 99999;
            testsupport::expectTextsFit(h, area, where);
            area.battle().currentTurn = LevelBattleData::CURRENT_TURN_MONSTER;
            testsupport::expectTextsFit(h, area, where + ", monster's turn");
            area.battle().currentTurn = LevelBattleData::CURRENT_TURN_PERSONAGE;
            // A long cascade with a large bonus, while the banner is up.
            area.texts().showComboEffect(12, 999);
            h.advance(600);
            testsupport::expectTextsFit(h, area, where + ", combo");
            h.renderPng(std::string("battle_texts_") + (flag == 0 ? "en_" : "ru_") +
                        std::to_string(area.itemList().numRenderers()) + "_kinds");
            h.advance(3000);

            // The legend reads as one: all its rows at one size.
            std::set<float> sizes;
            for (std::size_t i = 0; i < area.itemList().numRenderers(); ++i) {
                sizes.insert(static_cast<BattleRowItemRenderer&>(area.itemList().rendererAt(i))
                                 .description()
                                 .style()
                                 .size);
            }
            EXPECT_EQ(sizes.size(), 1u) << where;
        }
        chooseLanguage(h, 0);
        h.pressBack();
        ASSERT_EQ(h.state(), MobileGame::STATE_LEVEL_MAP);
    }
}

// The bonus armour shares its line with the armour: however long either figure grows, on either
// side and in either language, the icon and the bonus keep clear of the armour text and inside
// the panel, and the bonus keeps to its box.
TEST(BattleTexts, TheBonusArmourKeepsClearOfTheArmourText) {
    GameHarness h;
    GameFlows::newGame(h);
    GameFlows::post(MainManagerEvent::GO_TO_PLAY_LEVEL, 1);
    ASSERT_EQ(h.state(), MobileGame::STATE_LEVEL_PLAY);
    auto& area = *h.view().gameArea;
    struct Side {
        UnitInformation& panel;
        Unit& unit;
    };
    const Side sides[] = {{area.personageUnitInformation(), *area.battle().personage()},
                          {area.monsterUnitInformation(), *area.battle().monster()}};
    for (const int flag : {0, 1}) {
        chooseLanguage(h, flag);
        for (const auto& side : sides) {
            for (const int armor : {0, 17, 999}) {
                for (const int bonus : {0, 24, 999, 9999}) {
                    side.unit.armor = armor;
                    side.unit.addArmorValue = bonus;
                    h.stage().validate();
                    const auto& text = side.panel.label(3);
                    const auto& bonusText = side.panel.label(4);
                    const auto& icon = side.panel.armorIcon();
                    const bool left = side.panel.isLeftSide();
                    const float textStart =
                        left ? text.x() : text.x() + text.width() - text.textWidth();
                    const float textEnd =
                        left ? text.x() + text.textWidth() : text.x() + text.width();
                    const std::string where = std::string(flag == 0 ? "English" : "Russian") +
                                              (left ? ", hero" : ", monster") + ": \"" +
                                              text.text() + "\" with \"" + bonusText.text() + "\"";
                    EXPECT_LE(bonusText.textWidth(), bonusText.width() + 0.5f) << where;
                    EXPECT_GE(icon.x(), 0) << where;
                    EXPECT_LE(bonusText.x() + bonusText.width(), side.panel.width()) << where;
                    if (left) {
                        EXPECT_GE(icon.x(), textEnd) << where;
                    } else {
                        EXPECT_LE(bonusText.x() + bonusText.textWidth(), textStart) << where;
                    }
                }
            }
        }
        // The longest figures of the table, left on both panels.
        h.renderPng(std::string("battle_bonus_armour_") + (flag == 0 ? "en" : "ru"));
    }
}

// A stat goes by one name wherever the game shows it: the battle panel calls it what the
// character page calls it, in each language.
TEST(BattleTexts, ThePanelNamesEachStatAsTheCharacterPageDoes) {
    GameHarness h;
    GameFlows::newGame(h);
    GameFlows::post(MainManagerEvent::GO_TO_PLAY_LEVEL, 1);
    ASSERT_EQ(h.state(), MobileGame::STATE_LEVEL_PLAY);
    auto& panel = h.view().gameArea->personageUnitInformation();
    const auto& hero = *h.view().gameArea->battle().personage();
    auto& page = *h.view().character;
    const struct {
        std::size_t label;
        const StatPoinControl& control;
        int value;
    } stats[] = {{2, *page.damagePoint, hero.damage()},
                 {3, *page.armorPoint, hero.armor()},
                 {5, *page.intelligencePoint, hero.intelligence()}};
    for (const int flag : {0, 1}) {
        chooseLanguage(h, flag);
        for (const auto& stat : stats) {
            EXPECT_FALSE(stat.control.statLabel().empty());
            EXPECT_EQ(panel.label(stat.label).text(),
                      stat.control.statLabel() + " " + std::to_string(stat.value))
                << (flag == 0 ? "English" : "Russian");
        }
    }
}

// Each action's row says what one tile of it does, in words of its own: the three attacks read
// apart in both languages, with the numbers in place.
TEST(BattleTexts, TheLegendTellsEveryActionApartInEachLanguage) {
    struct Case {
        int type;
        const char* english;
        const char* russian;
    };
    const std::vector<Case> cases = {
        {Action::ACTION_ATTACK_DAMAGE, "Strikes for 7 a tile, 3 XP", "Удар 7 за фишку, опыт +3"},
        {Action::ACTION_ATTACK_MAGIC, "Magic hits for 7 a tile, 3 XP", "Магия 7 за фишку, опыт +3"},
        {Action::ACTION_ATTACK_ARCHER, "Shoots for 7 a tile, 3 XP", "Выстрел 7 за фишку, опыт +3"},
        {Action::ACTION_UP_HEALTH, "Heals 7 a tile, 3 XP", "Лечение 7 за фишку, опыт +3"},
        {Action::ACTION_UP_ARMOR, "Shields 7 a tile, 3 XP", "Щит 7 за фишку, опыт +3"},
        {Action::ACTION_ADD_MONEY, "Coins 7 a tile, 3 XP", "Монеты 7 за фишку, опыт +3"},
        {0, "", ""},
    };
    GameHarness h;
    std::vector<std::shared_ptr<BattleRowItemRenderer>> rows;
    for (const auto& c : cases) {
        auto kind = std::make_shared<ItemType>();
        kind->action = std::make_shared<Action>(c.type, 7, 3);
        rows.push_back(std::make_shared<BattleRowItemRenderer>());
        rows.back()->setData(kind);
    }
    for (const int flag : {1, 0}) {
        chooseLanguage(h, flag);
        for (std::size_t i = 0; i < cases.size(); ++i) {
            EXPECT_EQ(rows[i]->description().text(),
                      flag == 0 ? cases[i].english : cases[i].russian)
                << "action type " << cases[i].type;
        }
    }
}
