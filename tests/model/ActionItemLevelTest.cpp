/*
 * Small model rules are checked directly on objects, without an application: what an action shows
 * and plays for its type, when two item types count as the same, what a level holds and how it
 * rates a win, and how different values become a bitmap. Several tests subscribe to property
 * changes and count them, because the rule in question is whether a write is taken as a change at
 * all. Others compare pointers to tell a converted or newly built object from one passed through.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "model/entity/BitmapItem.h"
#include "model/entity/ItemType.h"
#include "model/entity/LevelData.h"
#include "model/entity/rpg/Action.h"
#include "utils/ImageUtils.h"

using namespace vellodrim;
using platform::BitmapPtr;
using platform::ImageAsset;

TEST(Action, DescriptionAndPictogramByType) {
    struct Case {
        int type;
        std::optional<std::string> description;
        std::string pictogram;
    };
    // A missing description and a missing picture are different things. Adding money has a
    // description but an empty picture id, while the types 0 and 7, which match no action, have
    // neither: no value for the text and an empty id.
    const Case cases[] = {
        {Action::ACTION_ATTACK_DAMAGE, "Damage", "images/icons/action_damage"},
        {Action::ACTION_ATTACK_MAGIC, "Damage", "images/icons/action_magic"},
        {Action::ACTION_UP_HEALTH, "Health", "images/icons/action_health"},
        {Action::ACTION_UP_ARMOR, "Armor", "images/icons/action_armor"},
        {Action::ACTION_ADD_MONEY, "Money", ""},
        {Action::ACTION_ATTACK_ARCHER, "Damage", "images/icons/action_archer"},
        {0, std::nullopt, ""},
        {7, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        Action action(c.type, 1, 1);
        EXPECT_EQ(action.description(), c.description) << c.type;
        EXPECT_EQ(action.pictogram().assetId(), c.pictogram) << c.type;
    }
}

// The flag says whether the hit landed on bonus armor. Damage and archer attacks have a separate
// armor clip, while magic returns its ordinary clip even when the flag is true.
TEST(Action, AHitOnBonusArmorTakesTheArmorClipAndSoundWhereTheTypeHasOne) {
    Action damage(Action::ACTION_ATTACK_DAMAGE, 2, 1);
    EXPECT_EQ(damage.effect(false), Action::EFFECT_ACTION_ATTACK_DAMAGE);
    EXPECT_EQ(damage.effect(true), Action::EFFECT_ACTION_ATTACK_DAMAGE_ARMOR);
    EXPECT_EQ(damage.soundEffect(true), Action::SOUND_EFFECT_ACTION_ATTACK_DAMAGE_ARMOR);
    Action archer(Action::ACTION_ATTACK_ARCHER, 2, 1);
    EXPECT_EQ(archer.effect(true), Action::EFFECT_ACTION_ATTACK_ARCHER_ARMOR);
    EXPECT_EQ(archer.soundEffect(false), Action::SOUND_EFFECT_ACTION_ATTACK_ARCHER);
    // Archer attacks have no color of their own here and share the one for damage.
    EXPECT_EQ(archer.color(), Action::COLOR_ACTION_ATTACK_DAMAGE);
    Action magic(Action::ACTION_ATTACK_MAGIC, 2, 1);
    EXPECT_EQ(magic.effect(true), Action::EFFECT_ACTION_ATTACK_MAGIC);
    Action money(Action::ACTION_ADD_MONEY, 2, 1);
    EXPECT_EQ(money.effect(), "");
    EXPECT_EQ(money.soundEffect(), "");
    EXPECT_EQ(Action::COLOR_ACTION_ATTACK_DAMAGE, 15608603u);
    EXPECT_EQ(Action::COLOR_ACTION_UP_HEALTH, 1830493u);
    EXPECT_EQ(Action::COLOR_ACTION_UP_ARMOR, 1813998u);
    EXPECT_EQ(Action::COLOR_ACTION_ADD_MONEY, 652565u);
}

// Item types are compared by itemId and not by identity, so two separate objects with id 1 are
// equivalent. Two nulls are equivalent as well, but a null never matches an object.
TEST(ItemType, Equivalence) {
    auto a = std::make_shared<ItemType>();
    auto b = std::make_shared<ItemType>();
    a->itemId = 1;
    b->itemId = 1;
    EXPECT_TRUE(ItemType::equivalent(nullptr, nullptr));
    EXPECT_FALSE(ItemType::equivalent(nullptr, a));
    EXPECT_FALSE(ItemType::equivalent(a, nullptr));
    EXPECT_TRUE(ItemType::equivalent(a, b));
    b->itemId = 2;
    EXPECT_FALSE(ItemType::equivalent(a, b));
}

TEST(LevelData, ANewLevelHasTheDefaults) {
    LevelData level;
    EXPECT_EQ(level.columnCount(), 10);
    EXPECT_EQ(level.rowsCount(), 10);
    EXPECT_EQ(level.levelId(), 1);
    EXPECT_EQ(level.monster(), nullptr);
    EXPECT_EQ(level.background(), nullptr);
    ASSERT_NE(level.itemTypes(), nullptr);
    EXPECT_EQ(level.itemTypes()->length(), 0u);
}

// What is written decides the result. A list is wrapped in a new collection each time, the
// collection already held is ignored, a different collection is refused, null empties the level,
// and a single item becomes a collection of one.
TEST(LevelData, ItemTypesWrittenAsAListAlwaysMakeANewCollection) {
    LevelData level;
    int notifications = 0;
    auto c = level.onPropertyChange([&](const platform::PropertyChangeEvent& e) {
        if (e.property() == "itemTypes") {
            ++notifications;
        }
    });
    auto list = std::make_shared<std::vector<std::shared_ptr<ItemType>>>();
    for (int id = 1; id <= 3; ++id) {
        list->push_back(std::make_shared<ItemType>());
        list->back()->itemId = id;
    }
    level.setItemTypes(list);
    auto first = level.itemTypes();
    ASSERT_EQ(first->length(), 3u);
    EXPECT_EQ((*first)[0]->itemId(), 1);
    EXPECT_EQ((*first)[2]->itemId(), 3);
    // The list is the collection's storage and not a copy of it, so the list and the collection
    // show the same elements.
    EXPECT_EQ(first->source(), list);
    // The same list a second time still yields a new collection and a second notification. Writing
    // back the held collection, as done next, leaves the count at 2.
    level.setItemTypes(list);
    EXPECT_NE(level.itemTypes(), first);
    EXPECT_EQ(notifications, 2);

    level.setItemTypes(level.itemTypes());
    EXPECT_EQ(notifications, 2);
    // This collection wraps the very same list, yet it is refused, since it is not the one the
    // level holds.
    auto other = CollectionHelpers::toArrayCollection(list);
    EXPECT_THROW(level.setItemTypes(other), std::invalid_argument);

    level.setItemTypes(nullptr);
    EXPECT_EQ(level.itemTypes()->length(), 0u);
    level.setItemTypes((*list)[1]);
    ASSERT_EQ(level.itemTypes()->length(), 1u);
    EXPECT_EQ((*level.itemTypes())[0], (*list)[1]);
}

// A value exactly on a threshold gets the lower rating: 50 of 100 gives two stars and 51 gives
// three, 37 gives one and 38 gives two, 25 gives none and 26 gives one. The cases with a maximum
// of 200 show that the share counts and not the points: 100 of 200 rates like 50 of 100. A maximum
// of 0 gives no stars.
TEST(LevelData, StarThresholdsAreStrict) {
    struct Case {
        int health;
        int maxHealth;
        int stars;
    };
    const Case cases[] = {
        {50, 100, 2}, {37, 100, 1}, {25, 100, 0},  {51, 100, 3}, {100, 100, 3}, {0, 100, 0},
        {38, 100, 2}, {26, 100, 1}, {100, 200, 2}, {74, 200, 1}, {101, 200, 3}, {0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelData::countStars(c.health, c.maxHealth), c.stars)
            << c.health << "/" << c.maxHealth;
    }
}

namespace {
// The least a bitmap source can be, used to show that conversion works through the interface and
// not just for BitmapItem.
class Picture : public platform::BitmapSource {
  public:
    explicit Picture(BitmapPtr b) : shown_(std::move(b)) {}
    BitmapPtr bitmap() const override { return shown_; }

  private:
    BitmapPtr shown_;
};
}  // namespace

TEST(ImageUtils, ConvertsEveryKindOfImageValue) {
    EXPECT_EQ(ImageUtils::imageBitmapData(nullptr), nullptr);
    auto bitmap = std::make_shared<const platform::Bitmap>("images/items/magic_1");
    EXPECT_EQ(ImageUtils::imageBitmapData(bitmap), bitmap);
    EXPECT_EQ(ImageUtils::imageBitmapData(std::make_shared<BitmapItem>()), nullptr);
    auto item = std::make_shared<BitmapItem>();
    item->setBitmapData(bitmap);
    EXPECT_EQ(ImageUtils::imageBitmapData(item), bitmap);
    EXPECT_EQ(ImageUtils::imageBitmapData(std::make_shared<Picture>(bitmap)), bitmap);

    // An asset is only a description of a picture, so each conversion builds another bitmap with
    // the same asset id. A finished bitmap, above, comes back as the same object.
    const ImageAsset asset("images/items/magic_2");
    auto one = ImageUtils::imageBitmapData(asset);
    auto two = ImageUtils::imageBitmapData(asset);
    ASSERT_NE(one, nullptr);
    EXPECT_NE(one, two);
    EXPECT_EQ(one->assetId(), "images/items/magic_2");

    // A string is not treated as an asset name, even when it spells one; like the number below, it
    // gives null.
    EXPECT_EQ(ImageUtils::imageBitmapData(std::string("images/items/magic_2")), nullptr);
    EXPECT_EQ(ImageUtils::imageBitmapData(42), nullptr);
}

// The property compares bitmaps after conversion. Writing back the held bitmap is no change and
// the count stays at 1, but the same asset converts to a new bitmap and raises it to 2. A value
// that cannot be converted clears the picture.
TEST(ImageUtils, AnImagePropertyIgnoresTheVeryBitmapItHoldsButConvertsAnAssetAnew) {
    ItemType kind;
    int notifications = 0;
    auto c = kind.onPropertyChange([&](const platform::PropertyChangeEvent& e) {
        if (e.property() == "itemImage") {
            ++notifications;
        }
    });
    const ImageAsset asset("images/items/armor_3");
    kind.setItemImage(asset);
    auto first = kind.itemImage();
    kind.setItemImage(first);
    EXPECT_EQ(notifications, 1);
    kind.setItemImage(asset);
    EXPECT_NE(kind.itemImage(), first);
    EXPECT_EQ(notifications, 2);
    kind.setItemImage(std::string("not an image"));
    EXPECT_EQ(kind.itemImage(), nullptr);
}
