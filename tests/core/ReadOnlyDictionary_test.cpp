// The read-only view forwards every reader to the wrapped map and refuses every writer.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/ReadOnlyDictionary.h"

namespace {

TEST(ReadOnlyDictionaryTest, ReadersForwardToTheWrappedMap) {
    std::map<std::string, int> source{{"a", 1}, {"b", 2}};
    ReadOnlyDictionary<std::string, int> view(source);
    EXPECT_TRUE(view.IsReadOnly());
    EXPECT_EQ(view.Count(), 2);
    EXPECT_TRUE(view.ContainsKey("a"));
    EXPECT_FALSE(view.ContainsKey("c"));
    EXPECT_EQ(view["b"], 2);
    EXPECT_THROW(view["c"], std::out_of_range);
    int value = 0;
    EXPECT_TRUE(view.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(view.TryGetValue("c", value));
    EXPECT_TRUE(view.Contains({"a", 1}));
    EXPECT_FALSE(view.Contains({"a", 2}));
    EXPECT_EQ(view.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(view.Values(), (std::vector<int>{1, 2}));

    std::vector<std::pair<std::string, int>> copy(3);
    view.CopyTo(copy, 1);
    EXPECT_EQ(copy[1], (std::pair<std::string, int>{"a", 1}));
    EXPECT_EQ(copy[2], (std::pair<std::string, int>{"b", 2}));
    EXPECT_THROW(view.CopyTo(copy, 2), std::out_of_range);

    // The view follows later changes of the map.
    source["c"] = 3;
    int sum = 0;
    for (const auto& [k, v] : view) sum += v;
    EXPECT_EQ(sum, 6);
}

TEST(ReadOnlyDictionaryTest, EveryWriterIsRefusedWithTheSameMessage) {
    std::map<std::string, int> source{{"a", 1}};
    ReadOnlyDictionary<std::string, int> view(source);
    auto message = [](auto&& write) -> std::string {
        try {
            write();
        } catch (const NotSupportedError& e) {
            return e.what();
        }
        return "accepted";
    };
    const std::string refused = "This dictionary is read-only";
    EXPECT_EQ(message([&] { view.Add("b", 2); }), refused);
    EXPECT_EQ(message([&] { view.Add(std::pair<std::string, int>{"b", 2}); }), refused);
    EXPECT_EQ(message([&] { view.Remove("a"); }), refused);
    EXPECT_EQ(message([&] { view.Remove(std::pair<std::string, int>{"a", 1}); }), refused);
    EXPECT_EQ(message([&] { view.Set("a", 5); }), refused);
    EXPECT_EQ(message([&] { view.Clear(); }), refused);
    EXPECT_EQ(source, (std::map<std::string, int>{{"a", 1}}));
}

}  // namespace
