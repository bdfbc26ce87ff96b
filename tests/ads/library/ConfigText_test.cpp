/*
 * Checks how a configuration text becomes a record and how deeply it may nest. NestingDepth is
 * tested alone on small strings; Read is then tested on both sides of the limit of 64 levels,
 * where unusable text must give a default record and an error line.
 */
#include "ads/library/ConfigText.h"

#include <gtest/gtest.h>

#include <string>

#include "ads/library/StructAdsConfig.h"
#include "engine/system/Debug.h"
#include "tests/support/LogCapture.h"

namespace {

using VQ_Library::NET::ConfigText;
using VQ_Library::NET::StructAdsConfig;

// Builds arrays inside each other, so Nested(3) is "[[[]]]" with depth 3.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(ConfigText, NestingDepthCountsBracketsOutsideTexts) {
    EXPECT_EQ(ConfigText::NestingDepth("5"), 0);
    EXPECT_EQ(ConfigText::NestingDepth(R"({"a": [1, {"b": 2}]})"), 3);
    // The escaped quote in "b" does not end the text, so the brackets after it stay uncounted.
    EXPECT_EQ(ConfigText::NestingDepth(R"({"a": "[[[{{{", "b": "\"[["})"), 1);
    EXPECT_EQ(ConfigText::NestingDepth(Nested(64)), 64);
    // Unmatched closing brackets must not push the depth below zero, or the later opening one
    // would not reach 1.
    EXPECT_EQ(ConfigText::NestingDepth("]]]{"), 1);
}

class ConfigTextRead : public LogCaptureTest {};

TEST_F(ConfigTextRead, UnusableTextsGiveTheEmptyRecordWithAnErrorLine) {
    // Two record levels plus 64 arrays make 66. The syntax is valid, so depth is the sole reason
    // to refuse it.
    const std::string deep = R"({"interstitial": {"isEnable": true, "x": )" + Nested(64) + "}}";
    for (const std::string& text :
         {std::string("{\"interstitial\": {\"isEnable\": true"), std::string("[1, 2]"),
          std::string("\"text\""), std::string("not json at all"), deep}) {
        SCOPED_TRACE(text.substr(0, 40));
        Debug::ClearCaptured();
        const StructAdsConfig record = ConfigText::Read<StructAdsConfig>(text, "ads_config");
        EXPECT_FALSE(record.interstitial.isEnable);
        EXPECT_TRUE(Debug::CapturedContains(LogType::Error, "ads_config"));
    }
    Debug::ClearCaptured();
    EXPECT_FALSE(ConfigText::Read<StructAdsConfig>("  ", "ads_config").interstitial.isEnable);
    EXPECT_FALSE(Debug::CapturedContains(LogType::Error, "ads_config"));  // empty: no error
}

TEST_F(ConfigTextRead, NestingUpToTheLimitIsRead) {
    // 2 levels of record plus 62 of array inside an unknown key: 64 in all.
    const std::string text = R"({"interstitial": {"isEnable": true, "x": )" + Nested(62) + "}}";
    EXPECT_TRUE(ConfigText::Read<StructAdsConfig>(text, "ads_config").interstitial.isEnable);
}

}  // namespace
