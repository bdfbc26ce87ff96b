// The preference encodings: booleans as 1/0, culture-free comma-joined vectors, rotations and
// colours with their fallbacks, records as JSON (first load persists the defaults, a stored
// text that does not parse is kept), and ResetData's forced save.
#include <filesystem>
#include <string>

#include "core/prefs/PlayerPrefHelper.h"
#include "tests/support/EngineFixture.h"

namespace {

struct Progress {
    int level = 1;
    std::string hero = "spider";
    bool operator==(const Progress&) const = default;
    JSON_FIELDS(Progress, level, hero)
};

class PlayerPrefHelperTest : public EngineTest {};

TEST_F(PlayerPrefHelperTest, BooleansAreStoredAsOneAndZeroAndOnlyOneReadsTrue) {
    EXPECT_FALSE(PlayerPrefHelper::GetBool("k"));
    EXPECT_TRUE(PlayerPrefHelper::GetBool("k", true));
    PlayerPrefHelper::SetBool("k", true);
    EXPECT_EQ(Preferences::GetInt("k"), 1);
    EXPECT_TRUE(PlayerPrefHelper::GetBool("k"));
    PlayerPrefHelper::SetBool("k", false);
    EXPECT_EQ(Preferences::GetInt("k", 7), 0);
    Preferences::SetInt("k", 2);
    EXPECT_FALSE(PlayerPrefHelper::GetBool("k", true));
}

TEST_F(PlayerPrefHelperTest, PlainValuesPassThroughWithTheirDefaults) {
    EXPECT_EQ(PlayerPrefHelper::GetInt("i", 5), 5);
    EXPECT_EQ(PlayerPrefHelper::GetFloat("f", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefHelper::GetString("s", "d"), "d");
    PlayerPrefHelper::SetInt("i", 3);
    PlayerPrefHelper::SetFloat("f", 0.25f);
    PlayerPrefHelper::SetString("s", "x");
    EXPECT_EQ(PlayerPrefHelper::GetInt("i", 5), 3);
    EXPECT_EQ(PlayerPrefHelper::GetFloat("f", 1.5f), 0.25f);
    EXPECT_EQ(PlayerPrefHelper::GetString("s", "d"), "x");
}

TEST_F(PlayerPrefHelperTest, VectorsRotationsAndColoursAreCommaJoinedWithAPoint) {
    PlayerPrefHelper::SetVector2("v2", Vector2(0.5f, -2.0f));
    PlayerPrefHelper::SetVector3("v3", Vector3(1.5f, -2.0f, 0.1f));
    PlayerPrefHelper::SetQuaternion("q", Quaternion(0.0f, 0.5f, 0.0f, 1.0f));
    PlayerPrefHelper::SetColor("c", Color(1.0f, 0.25f, 0.0f, 0.75f));
    EXPECT_EQ(Preferences::GetString("v2"), "0.5,-2");
    EXPECT_EQ(Preferences::GetString("v3"), "1.5,-2,0.1");
    EXPECT_EQ(Preferences::GetString("q"), "0,0.5,0,1");
    EXPECT_EQ(Preferences::GetString("c"), "1,0.25,0,0.75");

    EXPECT_EQ(PlayerPrefHelper::GetVector2("v2", Vector2()), Vector2(0.5f, -2.0f));
    EXPECT_EQ(PlayerPrefHelper::GetVector3("v3", Vector3()), Vector3(1.5f, -2.0f, 0.1f));
    const Quaternion q = PlayerPrefHelper::GetQuaternion("q", Quaternion());
    EXPECT_EQ(std::tuple(q.x, q.y, q.z, q.w), std::tuple(0.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(PlayerPrefHelper::GetColor("c", Color()), Color(1.0f, 0.25f, 0.0f, 0.75f));
    // An absent key reads as its default.
    EXPECT_EQ(PlayerPrefHelper::GetVector3("none", Vector3(4, 5, 6)), Vector3(4, 5, 6));
}

TEST_F(PlayerPrefHelperTest, MalformedTextsReadAsTheDefaultForEveryKind) {
    const Vector3 d3(9, 8, 7);
    const Color dc(0.1f, 0.2f, 0.3f, 0.4f);
    for (const char* text : {"1,2", "1,,3", "x", "", "1;2;3", "1,2,3,", "1,2,a", "1,2,3,4,5"}) {
        Preferences::SetString("k", text);
        EXPECT_EQ(PlayerPrefHelper::GetVector3("k", d3), d3) << text;
        EXPECT_EQ(PlayerPrefHelper::GetColor("k", dc), dc) << text;
    }
    Preferences::SetString("k", "1,2,3");
    EXPECT_EQ(PlayerPrefHelper::GetVector3("k", d3), Vector3(1, 2, 3));
    EXPECT_EQ(PlayerPrefHelper::GetColor("k", dc), dc);
    Preferences::SetString("k", "1,2,3,4");
    EXPECT_EQ(PlayerPrefHelper::GetVector3("k", d3), d3);
    EXPECT_EQ(PlayerPrefHelper::GetVector2("k", Vector2(1, 1)), Vector2(1, 1));
    // A comma-decimal text has too many pieces.
    Preferences::SetString("k", "1,5,2,5");
    EXPECT_EQ(PlayerPrefHelper::GetVector2("k", Vector2(3, 3)), Vector2(3, 3));
}

TEST_F(PlayerPrefHelperTest, LoadObjectPersistsTheDefaultsFirstAndReadsTheStoredRecordAfter) {
    const Progress first = PlayerPrefHelper::LoadObject<Progress>("progress");
    EXPECT_EQ(first, Progress{});
    EXPECT_EQ(Preferences::GetString("progress"), FieldJson::ToJson(Progress{}));
    const Progress again = PlayerPrefHelper::LoadObject<Progress>("progress");
    EXPECT_EQ(again, first);

    PlayerPrefHelper::SaveObject("progress", Progress{4, "iron"});
    EXPECT_EQ(PlayerPrefHelper::LoadObject<Progress>("progress"), (Progress{4, "iron"}));
    EXPECT_EQ(
        Debug::CapturedText(LogType::Log),
        (std::vector<std::string>{"<color=yellow>[CHECK POINT]-[load new value data]</color>",
                                  "<color=yellow>[CHECK POINT]-[load old value data]</color>",
                                  "<color=yellow>[CHECK POINT]-[save data]</color>",
                                  "<color=yellow>[CHECK POINT]-[load old value data]</color>"}));
}

TEST_F(PlayerPrefHelperTest, LoadObjectOfAnUnreadableTextLogsKeepsItAndReturnsTheDefaults) {
    Preferences::SetString("progress", "{not json");
    EXPECT_EQ(PlayerPrefHelper::LoadObject<Progress>("progress"), Progress{});
    EXPECT_EQ(Preferences::GetString("progress"), "{not json");
    EXPECT_TRUE(LoggedError("\"progress\" is not a valid record"));
}

TEST_F(PlayerPrefHelperTest, ResetDataDeletesAndSavesAtOnceAndIgnoresAnAbsentKey) {
    const std::string file =
        (std::filesystem::path(testing::TempDir()) / "prefs_reset_test.json").string();
    std::filesystem::remove(file);
    Preferences::Configure(file);
    PlayerPrefHelper::ResetData("absent");
    EXPECT_TRUE(Debug::CapturedContains("[CHECK POINT]-[reset data]"));
    EXPECT_FALSE(std::filesystem::exists(file));

    Preferences::SetInt("level", 3);
    Preferences::Save();
    Preferences::SetInt("other", 1);  // unsaved until the reset forces a write
    PlayerPrefHelper::ResetData("level");
    EXPECT_FALSE(Preferences::HasKey("level"));
    EXPECT_FALSE(Preferences::HasUnsavedChanges());
    Preferences::Configure(file);  // reload from disk
    EXPECT_FALSE(Preferences::HasKey("level"));
    EXPECT_EQ(Preferences::GetInt("other"), 1);
    Preferences::Configure("");
    std::filesystem::remove(file);
}

}  // namespace
