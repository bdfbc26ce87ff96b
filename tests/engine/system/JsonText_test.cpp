/*
 * Checks the JSON parser and writer that share one nesting bound, kMaxDepth. Parse gives a
 * document or a reason for refusing, and Dump gives text or nothing when the document is too deep.
 * Two helpers build nested input, one as text and one as a document, so each direction is tested
 * without relying on the other.
 */
#include "engine/system/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// `depth` arrays (or objects, each under the key "k") around a 1.
std::string Nested(int depth, bool objects = false) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += objects ? "{\"k\":" : "[";
    text += "1";
    for (int i = 0; i < depth; ++i) text += objects ? "}" : "]";
    return text;
}

// A document `depth` arrays deep, built without text.
nlohmann::json NestedDocument(int depth) {
    nlohmann::json doc = 1;
    // Wraps the document so far in a new one-element array. Moving it avoids copying all inner
    // levels on each pass.
    for (int i = 0; i < depth; ++i) doc = nlohmann::json::array({std::move(doc)});
    return doc;
}

TEST(JsonText, ReadsUpToTheNestingBoundAndRefusesDeeperTextsWithoutRecursing) {
    for (bool objects : {false, true}) {
        SCOPED_TRACE(objects ? "objects" : "arrays");
        std::string problem;
        auto atBound = JsonText::Parse(Nested(JsonText::kMaxDepth, objects), &problem);
        ASSERT_TRUE(atBound) << problem;
        EXPECT_EQ(JsonText::Dump(*atBound), Nested(JsonText::kMaxDepth, objects));
        // One level too many shows the exact edge; 50000 shows that the refusal does not use up
        // the stack.
        for (int depth : {JsonText::kMaxDepth + 1, 50000}) {
            problem.clear();
            EXPECT_FALSE(JsonText::Parse(Nested(depth, objects), &problem)) << depth;
            EXPECT_EQ(problem, "nested deeper than 64 levels");
        }
    }
    // Brackets inside quoted texts are not nesting.
    EXPECT_TRUE(JsonText::Parse("{\"a\": \"" + std::string(100000, '[') + "\\\"\"}"));
}

TEST(JsonText, ParserErrorsAndNumbersOutOfRangeAreRefusalsWithAReason) {
    // The largest double is about 1.8e308, so 1e309 is already too big. It is refused and not read
    // as infinity.
    const std::pair<const char*, const char*> cases[] = {
        {"1e400", "invalid JSON: number overflow parsing '1e400'"},
        {"[-1e400]", "invalid JSON: number overflow parsing '-1e400'"},
        {R"({"a": 1e309})", "invalid JSON: number overflow parsing '1e309'"},
        {"{\"a\": ", "invalid JSON: parse error at line 1, column 7: syntax error"},
        {"", "invalid JSON: parse error at line 1, column 1: syntax error"},
    };
    for (const auto& [text, reason] : cases) {
        std::string problem;
        EXPECT_FALSE(JsonText::Parse(text, &problem)) << text;
        // Compares only the start of the message, since the parser adds more detail after it.
        EXPECT_EQ(problem.rfind(reason, 0), 0u) << problem;
    }
    // 4.9e-324 is the smallest positive double; being tiny is no reason for refusal.
    EXPECT_EQ(JsonText::Parse("[1e308, -1e308, 4.9e-324]")->size(), 3u);  // in range
    // The default json type sorts its keys and would write a before b, so keeping the order takes
    // ordered_json.
    auto ordered = JsonText::Parse<nlohmann::ordered_json>(R"({"b": 1, "a": 2})");
    ASSERT_TRUE(ordered);
    EXPECT_EQ(JsonText::Dump(*ordered), R"({"b":1,"a":2})");  // keys in the text's order
}

TEST(JsonText, WritesDocumentsUpToTheBoundOnly) {
    EXPECT_EQ(JsonText::Dump(NestedDocument(JsonText::kMaxDepth)), Nested(JsonText::kMaxDepth));
    EXPECT_FALSE(JsonText::Dump(NestedDocument(JsonText::kMaxDepth + 1)));
    // The library's own dump goes one call deeper per level, so a document like this has to be
    // refused before reaching it.
    EXPECT_FALSE(JsonText::Dump(NestedDocument(50000)));
    // Indent 1 with a tab as the fill character gives one tab per level.
    EXPECT_EQ(JsonText::Dump(nlohmann::json{{"a", {1, 2}}}, 1, '\t'),
              "{\n\t\"a\": [\n\t\t1,\n\t\t2\n\t]\n}");
    EXPECT_EQ(JsonText::Dump(nlohmann::json("\xff")),
              "\"\xEF\xBF\xBD\"");  // invalid UTF-8 replaced
}

}  // namespace
