/*
 * Values of several kinds are turned into collections by two helpers that agree on nulls, lists
 * and single values but differ on a value that is already a collection. Pointer comparisons show
 * where the result shares the input and where it is a new wrapper.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "helpers/CollectionHelpers.h"

using namespace vellodrim;

TEST(CollectionHelpers, NoValueGivesAnEmptyCollectionFromBoth) {
    EXPECT_EQ(CollectionHelpers::toCollection<int>(nullptr)->length(), 0u);
    EXPECT_EQ(CollectionHelpers::toArrayCollection<int>(nullptr)->length(), 0u);
    EXPECT_EQ(CollectionHelpers::toCollection(Collection<int>{})->length(), 0u);
    EXPECT_EQ(CollectionHelpers::toArrayCollection(List<int>{})->length(), 0u);
}

TEST(CollectionHelpers, AListBecomesTheStorageWithoutACopy) {
    // Runs both helpers on an empty list, which must still become the storage and not be replaced
    // by a fresh one. The 4 added through the collection then appears in the caller's list.
    for (bool array : {false, true}) {
        auto list = std::make_shared<std::vector<int>>();
        auto c = array ? CollectionHelpers::toArrayCollection(list)
                       : CollectionHelpers::toCollection(list);
        EXPECT_EQ(c->length(), 0u);
        EXPECT_EQ(c->source(), list);
        c->addItem(4);
        EXPECT_EQ(*list, std::vector<int>{4});
    }
}

TEST(CollectionHelpers, AListOfThreeKeepsItsOrder) {
    auto list = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b", "c"});
    for (const auto& c :
         {CollectionHelpers::toCollection(list), CollectionHelpers::toArrayCollection(list)}) {
        ASSERT_EQ(c->length(), 3u);
        EXPECT_EQ((*c)[0], "a");
        EXPECT_EQ((*c)[1], "b");
        EXPECT_EQ((*c)[2], "c");
    }
}

TEST(CollectionHelpers, ACollectionPassesThroughToCollectionButIsWrappedByToArrayCollection) {
    auto original =
        CollectionHelpers::toCollection(std::make_shared<std::vector<int>>(std::vector<int>{1, 2}));
    EXPECT_EQ(CollectionHelpers::toCollection(original), original);

    // Here the collection counts as a single value, so the result has length 1 and holds the
    // original itself, not its two numbers.
    auto wrapped = CollectionHelpers::toArrayCollection(original);
    ASSERT_EQ(wrapped->length(), 1u);
    EXPECT_EQ((*wrapped)[0], original);
}

TEST(CollectionHelpers, ASingleValueBecomesTheOnlyElement) {
    auto text = CollectionHelpers::toArrayCollection(std::string("abc"));
    ASSERT_EQ(text->length(), 1u);
    EXPECT_EQ((*text)[0], "abc");
    // An empty string and a zero are values like any other and give one element. Only null counts
    // as having no value.
    EXPECT_EQ(CollectionHelpers::toCollection(std::string())->length(), 1u);
    EXPECT_EQ(CollectionHelpers::toCollection(0)->length(), 1u);
    auto zero = CollectionHelpers::toArrayCollection(0.0);
    ASSERT_EQ(zero->length(), 1u);
    EXPECT_EQ((*zero)[0], 0.0);
    auto object = std::make_shared<int>(7);
    auto objects = CollectionHelpers::toCollection(object);
    ASSERT_EQ(objects->length(), 1u);
    EXPECT_EQ((*objects)[0], object);
}
