/*
 * Checks the stats of Monster and Personage, and how they pass through clone, copyObject and cast.
 * Stats are properties, read with a call and written by assignment. Health is the exception: it
 * goes through setHealth, which bounds it between 0 and the maximum held at that moment, so the
 * order of writes decides the result. Copying and casting show the same order, as health is
 * bounded before the new maximum arrives. The later tests cover how a JSON record with missing,
 * mistyped or huge values is turned into fields.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "model/entity/rpg/Monster.h"
#include "model/entity/rpg/Personage.h"
#include "platform/core/ImageAsset.h"

using namespace vellodrim;

TEST(Unit, StartsWithTheDefaults) {
    Monster unit;
    EXPECT_EQ(unit.health(), 100);
    EXPECT_EQ(unit.maxHealth(), 100);
    EXPECT_EQ(unit.damage(), 0);
    EXPECT_EQ(unit.armor(), 0);
    EXPECT_EQ(unit.intelligence(), 0);
    EXPECT_EQ(unit.level(), 1);
    EXPECT_EQ(unit.addArmorValue(), 0);
    EXPECT_EQ(unit.unitImage(), nullptr);
    EXPECT_FALSE(unit.lose());
}

TEST(Unit, HealthIsBoundedByTheMaximumOfTheMoment) {
    Monster unit;
    unit.setHealth(-5);
    EXPECT_EQ(unit.health(), 0);
    EXPECT_TRUE(unit.lose());
    unit.setHealth(150);
    EXPECT_EQ(unit.health(), 100);

    // The same two writes in both orders: with the maximum raised first 150 fits, while below it
    // is cut to 100 and raising the maximum afterwards does not bring the lost 50 back.
    Monster raisedFirst;
    raisedFirst.maxHealth = 150;
    raisedFirst.setHealth(150);
    EXPECT_EQ(raisedFirst.health(), 150);

    Monster healedFirst;
    healedFirst.setHealth(150);
    healedFirst.maxHealth = 150;
    EXPECT_EQ(healedFirst.health(), 100);
}

TEST(Unit, LoweringTheMaximumLeavesHealthUntilItIsNextSet) {
    Monster unit;
    // Writing the maximum does not touch health, so a unit can hold 100 of 50 until something sets
    // its health again.
    unit.maxHealth = 50;
    EXPECT_EQ(unit.health(), 100);
    unit.fullHealthRecovery();
    EXPECT_EQ(unit.health(), 50);
}

TEST(Unit, HealthNotifiesOnlyOnARealChange) {
    Monster unit;
    int changes = 0;
    auto c = unit.onPropertyChange([&](const platform::PropertyChangeEvent& e) {
        if (e.property() == "health") {
            ++changes;
        }
    });
    // Of the three writes only the second changes the stored value, 100 to 40, so a listener hears
    // one change.
    unit.setHealth(150);  // bounded to the 100 it already holds
    unit.setHealth(40);
    unit.setHealth(40);
    EXPECT_EQ(changes, 1);
}

TEST(Unit, CloneBoundsHealthByTheNewObjectsMaximumAndDropsBonusArmor) {
    Monster monster;
    monster.maxHealth = 200;
    monster.setHealth(120);
    monster.addArmorValue = 7;
    monster.damage = 3;
    monster.armor = 4;
    monster.intelligence = 5;
    monster.level = 6;

    // The new object still has its own maximum of 100 when the health of 120 is written, so 20
    // points are lost, and only then does it receive the maximum of 200.
    auto copy = monster.clone();
    EXPECT_EQ(copy->health(), 100);
    EXPECT_EQ(copy->maxHealth(), 200);
    // Bonus armor is not carried over: the 7 stays behind and the copy starts at 0.
    EXPECT_EQ(copy->addArmorValue(), 0);
    EXPECT_EQ(copy->damage(), 3);
    EXPECT_EQ(copy->armor(), 4);
    EXPECT_EQ(copy->intelligence(), 5);
    EXPECT_EQ(copy->level(), 6);
    // Recovery fills up to the copied maximum, which proves that the 200 is in force and not just
    // stored.
    copy->fullHealthRecovery();
    EXPECT_EQ(copy->health(), 200);
}

TEST(Unit, CopyOntoAnExistingUnitIsBoundedByItsOwnMaximum) {
    Personage source;
    source.maxHealth = 260;
    source.setHealth(250);
    Personage destination;
    destination.maxHealth = 80;
    // The target comes first and the source second. The incoming 250 is cut to the 80 the
    // destination still has, and the maximum becomes 260 after that.
    destination.copyObject(destination, source);
    EXPECT_EQ(destination.health(), 80);
    EXPECT_EQ(destination.maxHealth(), 260);
}

TEST(Unit, CopiesShareThePortraitObjectAndAMissingPortraitKeepsTheDestinations) {
    Personage hero;
    hero.setUnitImage(platform::ImageAsset("images/personages/mage_woman"));
    ASSERT_NE(hero.unitImage(), nullptr);
    auto copy = hero.clone();
    // Comparing raw pointers shows that one image object is shared, not an equal second one.
    EXPECT_EQ(copy->unitImage().get(), hero.unitImage().get());

    Personage withoutPortrait;
    auto own = copy->unitImage();
    // The source has a null portrait here, and copying null must not clear the one already set.
    copy->copyObject(*copy, withoutPortrait);
    EXPECT_EQ(copy->unitImage(), own);
}

TEST(Unit, AMonsterCopiedFromAPersonageTakesOnlyTheUnitPart) {
    Personage hero;
    hero.experience = 50;
    hero.damage = 9;
    Monster monster;
    // The copy is asked of the Personage but the target is a Monster, so the shared stats are what
    // can arrive.
    hero.copyObject(monster, hero);
    EXPECT_EQ(monster.damage(), 9);
}

TEST(Personage, CloneCopiesItsOwnFieldsAndLeavesTheTemplateAlone) {
    Personage hero;
    hero.idPersonage = 4;
    hero.experience = 320;
    hero.money = 12;
    hero.nickName = std::string("Ana");
    hero.battleType = std::string(Personage::BATTLE_TYPE_MAGE);
    hero.freePoints = 6;
    auto copy = hero.clone();
    EXPECT_EQ(copy->idPersonage(), 4);
    EXPECT_EQ(copy->experience(), 320);
    EXPECT_EQ(copy->money(), 12);
    EXPECT_EQ(copy->nickName(), "Ana");
    EXPECT_EQ(copy->battleType(), Personage::BATTLE_TYPE_MAGE);
    EXPECT_EQ(copy->freePoints(), 6);
    // Writing to the copy must not reach the original, which keeps 320.
    copy->experience = 1;
    EXPECT_EQ(hero.experience(), 320);
}

TEST(Personage, CastOfAStoredRecord) {
    const auto record = nlohmann::json::parse(R"({
        "health": 180, "maxHealth": 200, "damage": 11, "armor": 12, "intelligence": 13,
        "level": 14, "idPersonage": 3, "experience": 900, "money": 5, "nickName": "Bo",
        "battleType": "battleTypeArcher", "freePoints": 2, "addArmorValue": 9,
        "unitImage": "images/personages/archer_man"})");
    auto hero = Personage::cast(record);
    // The record says 180, yet the value is bounded by the starting maximum of 100 before the
    // stored 200 is applied.
    EXPECT_EQ(hero->health(), 100);
    EXPECT_EQ(hero->maxHealth(), 200);
    EXPECT_EQ(hero->damage(), 11);
    EXPECT_EQ(hero->armor(), 12);
    EXPECT_EQ(hero->intelligence(), 13);
    EXPECT_EQ(hero->level(), 14);
    EXPECT_EQ(hero->idPersonage(), 3);
    EXPECT_EQ(hero->experience(), 900);
    EXPECT_EQ(hero->money(), 5);
    EXPECT_EQ(hero->nickName(), "Bo");
    EXPECT_EQ(hero->battleType(), Personage::BATTLE_TYPE_ARCHER);
    EXPECT_EQ(hero->freePoints(), 2);
    // The bonus armor and the portrait path are present in the record but cast does not take them
    // over.
    EXPECT_EQ(hero->addArmorValue(), 0);
    EXPECT_EQ(hero->unitImage(), nullptr);
}

TEST(Personage, CastOfAnEmptyRecordGivesZerosAndNoTexts) {
    auto hero = Personage::cast(nlohmann::json::object());
    // A missing number is read as 0 and replaces the default, so health and maximum are 0 instead
    // of 100 and level is 0 instead of 1.
    EXPECT_EQ(hero->health(), 0);
    EXPECT_EQ(hero->maxHealth(), 0);
    EXPECT_EQ(hero->level(), 0);
    EXPECT_EQ(hero->idPersonage(), 0);
    EXPECT_EQ(hero->experience(), 0);
    EXPECT_EQ(hero->freePoints(), 0);
    // A missing text gives an empty optional, which callers can tell apart from an empty string.
    EXPECT_FALSE(hero->nickName().has_value());
    EXPECT_FALSE(hero->battleType().has_value());
}

TEST(Personage, CastCutsNumbersTowardZeroAndKeepsThemInRange) {
    auto hero = Personage::cast(nlohmann::json::parse(
        R"({"maxHealth": 1e300, "damage": -7.9, "armor": 3.99, "level": "12",
            "experience": 99999999999, "money": -99999999999, "nickName": 5})"));
    // 1e300 does not fit an int, so it is held at the largest one; the experience and money below
    // are held at the two ends in the same way.
    EXPECT_EQ(hero->maxHealth(), std::numeric_limits<int>::max());
    // Cutting toward zero gives -7, where rounding down would give -8.
    EXPECT_EQ(hero->damage(), -7);
    EXPECT_EQ(hero->armor(), 3);
    // A number written as text is not parsed: "12" counts as no number and gives 0. Likewise the
    // numeric nickName gives no text.
    EXPECT_EQ(hero->level(), 0);
    EXPECT_EQ(hero->experience(), std::numeric_limits<int>::max());
    EXPECT_EQ(hero->money(), std::numeric_limits<int>::min());
    EXPECT_FALSE(hero->nickName().has_value());
}

TEST(Personage, BattleTypeKeys) {
    struct Case {
        std::optional<std::string> type;
        std::optional<std::string> name;
        std::optional<std::string> description;
    };
    // The last two rows are the edge cases: an unknown type and a missing type both yield no key
    // at all, not a key built from the unknown word.
    const Case cases[] = {
        {"battleTypeArcher", "battleTypeName.Archer", "battleTypeDescription.Archer"},
        {"battleTypeWarrior", "battleTypeName.Warrior", "battleTypeDescription.Warrior"},
        {"battleTypeMage", "battleTypeName.Mage", "battleTypeDescription.Mage"},
        {"battleTypeBard", std::nullopt, std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        Personage hero;
        hero.battleType = c.type;
        EXPECT_EQ(hero.battleTypeName(), c.name);
        EXPECT_EQ(hero.battleTypeDescription(), c.description);
    }
}
