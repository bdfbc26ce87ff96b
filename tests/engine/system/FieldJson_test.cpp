/*
 * Checks the mapping between C++ records and JSON text. A record lists its fields once, through
 * JSON_FIELDS or a handwritten JsonFields, and that list serves both reading and writing. Text
 * that cannot be read as an object gives no record and one error line, while a value that does not
 * fit costs only its own field and leaves a warning. The tests see these lines through Debug's
 * capture, which the fixture turns on.
 */
#include "engine/system/FieldJson.h"

#include <gtest/gtest.h>

#include "engine/system/Debug.h"

namespace {

// The gap before 5 shows that the number in the text is the enumerator's value and not its
// position.
enum class Mode { Off = 0, On = 1, Auto = 5 };

// Neither default is an empty or zero value, so a field that kept its default differs from one
// that was merely cleared.
struct Item {
    std::string id = "none";
    int count = 1;
    JSON_FIELDS(Item, id, count)
};

struct Config {
    int level = 3;
    std::int64_t bigNumber = 0;
    float ratio = 0.5f;
    double precise = 0.25;
    bool enabled = true;
    std::string title = "default";
    Mode mode = Mode::On;
    Item main;
    std::vector<Item> items;
    std::vector<std::string> tags = {"a"};
    std::vector<int> numbers;
    Vector3 offset = {1, 2, 3};
    // The order here is the order of the keys in the written text, so moving an entry changes the
    // output that the writing test compares.
    JSON_FIELDS(Config, level, bigNumber, ratio, precise, enabled, title, mode, main, items, tags,
                numbers, offset)
};

// A JSON name that is a C++ keyword, listed by hand.
struct Keyworded {
    int default_ = 0;
    static auto JsonFields() {
        // Pairs a key with a member pointer, so the two names may differ; with JSON_FIELDS the key
        // is the member's own name.
        return std::make_tuple(MakeJsonField("default", &Keyworded::default_));
    }
};

class FieldJsonTest : public testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        Debug::SetCapture(true);
    }
};

TEST_F(FieldJsonTest, ReadsFieldsByExactNameAndKeepsDefaults) {
    auto c = FieldJson::FromJson<Config>(R"({
        "level": 7, "bigNumber": 9007199254740993, "ratio": 0.1, "title": "hi",
        "mode": 5, "main": {"count": 4}, "items": [{"id": "x"}, {"id": "y", "count": 2}],
        "tags": [], "numbers": [1, 2, 3], "offset": {"y": 9},
        "Level": 99, "unknown": {"deep": [1, 2]}
    })");
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->level, 7);  // exact name: "Level" is another key and ignored
    // This is 2^53 + 1, which a double cannot hold. Reading it by way of a double would give
    // 9007199254740992.
    EXPECT_EQ(c->bigNumber, 9007199254740993LL);
    EXPECT_FLOAT_EQ(c->ratio, 0.1f);
    EXPECT_DOUBLE_EQ(c->precise, 0.25);  // absent: default
    EXPECT_TRUE(c->enabled);
    EXPECT_EQ(c->title, "hi");
    EXPECT_EQ(c->mode, Mode::Auto);  // enums as numbers
    EXPECT_EQ(c->main.id, "none");   // nested absent key keeps the nested default
    EXPECT_EQ(c->main.count, 4);
    ASSERT_EQ(c->items.size(), 2u);
    EXPECT_EQ(c->items[0].id, "x");
    EXPECT_EQ(c->items[0].count, 1);  // array elements start from their defaults
    EXPECT_EQ(c->items[1].count, 2);
    // A present but empty array replaces the default {"a"}; only an absent key keeps it.
    EXPECT_TRUE(c->tags.empty());
    EXPECT_EQ(c->numbers, (std::vector<int>{1, 2, 3}));
    // Only y is in the text, so x and z keep the 1 and 3 of the default offset.
    EXPECT_EQ(c->offset, Vector3(1, 9, 3));
    // Unknown keys are skipped silently, without even a warning.
    EXPECT_TRUE(Debug::Captured().empty());
}

TEST_F(FieldJsonTest, InvalidTextGivesNoRecordAndAnErrorLine) {
    // The outer object counts as a level as well: 1 + 64 arrays make 65, one over the bound, and
    // the 63 arrays further down make exactly 64.
    const std::string tooDeep = "{\"items\": " + std::string(64, '[') + std::string(64, ']') + "}";
    // Some of these are valid JSON, such as [1, 2], 42 and null, but a record can only be read
    // from an object.
    const std::string bad[] = {
        "",     "   ",      "{",    "{\"level\": }",           "[1, 2]",
        "42",   "\"text\"", "null", "{\"level\": 1} trailing", "{\"level\": 1e400}",
        tooDeep};
    for (const std::string& text : bad) {
        Debug::ClearCaptured();
        EXPECT_FALSE(FieldJson::FromJson<Config>(text).has_value()) << text;
        auto errors = Debug::CapturedText(LogType::Error);
        ASSERT_EQ(errors.size(), 1u) << text;
        // The line names the record type, which tells the reader of a log what failed to load.
        EXPECT_NE(errors[0].find("Config"), std::string::npos) << errors[0];
    }
    // Just under the nesting bound the record reads (the inner arrays are of the wrong kind).
    Debug::ClearCaptured();
    EXPECT_TRUE(FieldJson::FromJson<Config>("{\"items\": " + std::string(63, '[') +
                                            std::string(63, ']') + "}"));
    EXPECT_TRUE(Debug::CapturedText(LogType::Error).empty());
}

TEST_F(FieldJsonTest, WrongValueKindsKeepTheFieldAndWarn) {
    auto c = FieldJson::FromJson<Config>(
        R"({"level": "7", "enabled": 1, "title": 5, "items": {}, "main": [], "ratio": null,
            "numbers": [1, "two", 3], "mode": 2.0})");
    ASSERT_TRUE(c.has_value());
    // The text "7" is not converted to a number, so the default 3 stays.
    EXPECT_EQ(c->level, 3);
    EXPECT_TRUE(c->enabled);
    EXPECT_EQ(c->title, "default");
    EXPECT_TRUE(c->items.empty());
    EXPECT_FLOAT_EQ(c->ratio, 0.5f);
    // The bad element becomes 0 and keeps its place, so the 3 stays at index 2. The warning names
    // the element as numbers[1].
    EXPECT_EQ(c->numbers, (std::vector<int>{1, 0, 3}));
    // A whole number written as 2.0 is accepted for an enum, and so is a value that has no
    // enumerator.
    EXPECT_EQ(static_cast<int>(c->mode), 2);
    EXPECT_TRUE(Debug::CapturedContains(LogType::Warning, "numbers[1]"));
    EXPECT_TRUE(Debug::CapturedText(LogType::Error).empty());
    // Out of range for the field's type: refused like a value of the wrong kind, the field
    // keeps its value and a warning names it. A float's largest value itself still reads.
    const std::pair<const char*, const char*> outOfRange[] = {
        {R"({"level": 4294967296})", "level"},
        {R"({"level": 2147483648.0})", "level"},
        {R"({"bigNumber": 9223372036854775808.0})", "bigNumber"},
        {R"({"ratio": 1e39})", "ratio"},
        {R"({"ratio": -1e39})", "ratio"},
        {R"({"offset": {"x": 3.5e38}})", "offset.x"},
    };
    // The values lie just past what each field can hold. For example, 4294967296 is 2^32 and would
    // become 0 if cut to 32 bits, and 1e39 fits a double but not a float.
    for (const auto& [text, field] : outOfRange) {
        Debug::ClearCaptured();
        auto c = FieldJson::FromJson<Config>(text);
        ASSERT_TRUE(c.has_value()) << text;
        // Comparing the full written text with that of a fresh Config shows that no other field
        // changed either.
        EXPECT_EQ(FieldJson::ToJson(*c), FieldJson::ToJson(Config{})) << text;
        EXPECT_TRUE(Debug::CapturedContains(LogType::Warning, std::string("'") + field + "'"))
            << text;
    }
    // As a double, 3.4028235e38 is slightly above the largest float but rounds to it, so a plain
    // comparison with that maximum would refuse it. The .5 is cut off, which leaves the largest
    // int.
    auto largest = FieldJson::FromJson<Config>(R"({"ratio": 3.4028235e38, "level": 2147483647.5})");
    ASSERT_TRUE(largest.has_value());
    EXPECT_EQ(largest->ratio, std::numeric_limits<float>::max());
    EXPECT_EQ(largest->level, 2147483647);
    // What is read writes back as the same number, never as null.
    EXPECT_EQ(FieldJson::FromJson<Config>(FieldJson::ToJson(*largest))->ratio,
              std::numeric_limits<float>::max());
}

TEST_F(FieldJsonTest, OverwriteKeepsAbsentFieldsAndLeavesRecordOnBadText) {
    Config c;
    c.level = 10;
    c.title = "kept";
    c.items = {Item{"old", 9}};
    EXPECT_TRUE(FieldJson::FromJsonOverwrite(R"({"ratio": 2.5, "items": [{"count": 3}]})", c));
    EXPECT_EQ(c.level, 10);
    EXPECT_EQ(c.title, "kept");
    EXPECT_FLOAT_EQ(c.ratio, 2.5f);
    ASSERT_EQ(c.items.size(), 1u);  // an array is replaced as a whole
    // The new element starts from Item's defaults and not from the element it replaces, so "old"
    // is gone.
    EXPECT_EQ(c.items[0].id, "none");
    EXPECT_EQ(c.items[0].count, 3);
    Config before = c;
    // The text breaks off after a complete level value, yet level stays 10: nothing is stored
    // before the whole text has parsed.
    EXPECT_FALSE(FieldJson::FromJsonOverwrite(R"({"level": 1,)", c));
    EXPECT_EQ(c.level, before.level);
    EXPECT_EQ(Debug::CapturedText(LogType::Error).size(), 1u);
}

TEST_F(FieldJsonTest, WritesInDeclarationOrderAndRoundTrips) {
    Config c;
    // Must be written as 0.1. Widened to a double first, it would show as 0.10000000149011612.
    c.ratio = 0.1f;
    c.mode = Mode::Auto;
    c.items = {Item{"a", 2}};
    // Covers a quote and a backslash, which need escaping, and a two-byte UTF-8 character.
    c.title = "quote \" and \\ and \xC3\xA9";
    std::string compact = FieldJson::ToJson(c);
    // A find result of 0 means that the text begins with these keys, in this order.
    EXPECT_EQ(compact.find("{\"level\":3,\"bigNumber\":0,\"ratio\":0.1,"), 0u) << compact;
    EXPECT_NE(compact.find("\"mode\":5"), std::string::npos);
    EXPECT_NE(compact.find("\"offset\":{\"x\":1.0,\"y\":2.0,\"z\":3.0}"), std::string::npos)
        << compact;
    auto back = FieldJson::FromJson<Config>(compact);
    ASSERT_TRUE(back.has_value());
    // Comparing texts checks all listed fields at once, so a new field is covered without another
    // line here.
    EXPECT_EQ(FieldJson::ToJson(*back), compact);
    EXPECT_EQ(back->title, c.title);

    std::string pretty = FieldJson::ToJson(Item{"p", 1}, true);
    EXPECT_EQ(pretty, "{\n    \"id\": \"p\",\n    \"count\": 1\n}");
    EXPECT_EQ(FieldJson::ToJson(Keyworded{4}), "{\"default\":4}");
    EXPECT_EQ(FieldJson::FromJson<Keyworded>("{\"default\": 8}")->default_, 8);
}

TEST_F(FieldJsonTest, InvalidUtf8NeverThrows) {
    // The bytes FF and FE never occur in valid UTF-8, yet writing must still give some text.
    Item bad{"\xFF\xFE", 1};
    std::string text;
    EXPECT_NO_THROW(text = FieldJson::ToJson(bad));
    EXPECT_FALSE(text.empty());
    // Only the absence of an exception is checked; whether a record comes back is left open.
    EXPECT_NO_THROW(FieldJson::FromJson<Item>("{\"id\": \"\xFF\"}"));
}

}  // namespace
