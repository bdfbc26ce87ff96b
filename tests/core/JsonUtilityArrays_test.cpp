// Arrays through the "Items" wrapper object, both ways.
#include <string>
#include <vector>

#include "core/data/JsonUtilityArrays.h"
#include "tests/support/EngineFixture.h"

namespace {

struct Item {
    int id = 0;
    bool operator==(const Item&) const = default;
    JSON_FIELDS(Item, id)
};

class JsonUtilityArraysTest : public EngineTest {};

TEST_F(JsonUtilityArraysTest, ArraysTravelAsTheItemsOfAWrapper) {
    const std::vector<Item> items{{1}, {2}};
    const std::string json = JsonUtilityArrays::ToJson(items);
    EXPECT_EQ(json, R"({"Items":[{"id":1},{"id":2}]})");
    EXPECT_EQ(JsonUtilityArrays::FromJson<Item>(json), items);
    EXPECT_NE(JsonUtilityArrays::ToJson(items, true).find('\n'), std::string::npos);
    EXPECT_TRUE(JsonUtilityArrays::FromJson<Item>(R"({"Other":[]})").empty());
    EXPECT_TRUE(JsonUtilityArrays::FromJson<Item>("oops").empty());
}

}  // namespace
