// Field-name records in and out, the pretty printer's line breaks and indentation outside
// quoted texts, and JSON files kept inside the app's data folder.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/data/JsonTool.h"
#include "engine/system/Application.h"
#include "tests/support/EngineFixture.h"

using VQ_Library::Common::JsonTool;

namespace {

struct AdUnit {
    std::string id = "none";
    int tier = 2;
    JSON_FIELDS(AdUnit, id, tier)
};

class JsonToolTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root_ = std::filesystem::path(testing::TempDir()) /
                (std::string("jsontool_") +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_, ec_);
        Application::SetRootPath(root_.string());
    }
    void TearDown() override {
        Application::Reset();
        std::filesystem::remove_all(root_, ec_);
        EngineTest::TearDown();
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::filesystem::path root_;
    std::error_code ec_;
};

TEST_F(JsonToolTest, DeserializeKeepsDefaultsOfMissingFieldsAndSerializeIsPretty) {
    const auto unit = JsonTool::DeserializeObject<AdUnit>(R"({"id":"ca-1"})");
    ASSERT_TRUE(unit.has_value());
    EXPECT_EQ(unit->id, "ca-1");
    EXPECT_EQ(unit->tier, 2);
    EXPECT_EQ(JsonTool::SerializeObject(AdUnit{"x", 3}),
              "{\n    \"id\": \"x\",\n    \"tier\": 3\n}");
    EXPECT_FALSE(JsonTool::DeserializeObject<AdUnit>("not json").has_value());
}

TEST_F(JsonToolTest, FormatJsonIndentsNestedArraysByFourBlanksPerLevel) {
    EXPECT_EQ(JsonTool::FormatJson(R"({"a":[1,{"b":2}]})"),
              "{\n"
              "    \"a\": [\n"
              "        1,\n"
              "        {\n"
              "            \"b\": 2\n"
              "        }\n"
              "    ]\n"
              "}");
}

TEST_F(JsonToolTest, FormatJsonCopiesQuotedTextsAsTheyStand) {
    // Punctuation inside a text, an escaped quote that does not end it, and an escaped
    // backslash before a quote that does.
    EXPECT_EQ(JsonTool::FormatJson(R"({"a":"x:[y],{z}"})"), "{\n    \"a\": \"x:[y],{z}\"\n}");
    EXPECT_EQ(JsonTool::FormatJson(R"({"a":"q\",r"})"), "{\n    \"a\": \"q\\\",r\"\n}");
    EXPECT_EQ(JsonTool::FormatJson(R"({"a":"q\\","b":1})"),
              "{\n    \"a\": \"q\\\\\",\n    \"b\": 1\n}");
    // Blanks and line breaks of the input are kept.
    EXPECT_EQ(JsonTool::FormatJson("[ 1]"), "[\n     1\n]");
}

TEST_F(JsonToolTest, JsonFilesAreCreatedAndReplacedInsideTheDataFolderOnly) {
    const auto file = std::filesystem::path(Application::dataPath()) / "cfg.json";
    EXPECT_TRUE(JsonTool::CreateJsonFile("cfg", "{\"a\":1}"));
    EXPECT_EQ(Read(file), "{\"a\":1}");
    EXPECT_TRUE(JsonTool::CreateJsonFile("cfg", "{}"));
    EXPECT_EQ(Read(file), "{}");
    EXPECT_TRUE(JsonTool::SaveJson("cfg", "[]"));
    EXPECT_EQ(Read(file), "[]");

    for (const char* bad : {"../escape", "/tmp/escape", "a/../../escape", "..\\escape", ""}) {
        Debug::ClearCaptured();
        EXPECT_FALSE(JsonTool::CreateJsonFile(bad, "{}")) << bad;
        EXPECT_FALSE(JsonTool::SaveJson(bad, "{}")) << bad;
        EXPECT_TRUE(LoggedError("JsonTool: refused")) << bad;
    }
    EXPECT_FALSE(std::filesystem::exists(root_ / "escape.json"));
    // A folder that does not exist is a reported write failure.
    EXPECT_FALSE(JsonTool::SaveJson("missing/cfg", "{}"));
    EXPECT_TRUE(LoggedError("cannot write"));
}

}  // namespace
