/*
 * Checks how the ads configuration record is built, read from JSON and searched by placement name.
 * A record can come from the plain constructor, from CreateDefault or from a text passed through
 * ConfigText::Read, and the tests pin down how their starting values differ. Absent keys and whole
 * absent formats must leave usable values behind, so that callers can read a format's switch or
 * call Find without first checking what the text contained. Find returns a pointer that is null
 * when no entry matches.
 */
#include "ads/library/StructAdsConfig.h"

#include <gtest/gtest.h>

#include "ads/library/ConfigText.h"

namespace {

using VQ_Library::NET::ConfigText;
using VQ_Library::NET::StructAdsConfig;

StructAdsConfig Read(const std::string& text) {
    return ConfigText::Read<StructAdsConfig>(text, "ads_config");
}

// CreateDefault differs from the plain constructor by one "temp" entry in the interstitial, mrec
// and native lists. The interstitial switch stays off in both, so having a placement does not turn
// the format on.
TEST(StructAdsConfig, ANewRecordHasEveryFormatOffAndNoPlacements) {
    const StructAdsConfig record;
    EXPECT_EQ(record.typeMediation, 0);
    EXPECT_FALSE(record.interstitial.isEnable || record.rewarded.isEnable ||
                 record.banner.isEnable || record.openApp.isEnable || record.mrec.isEnable ||
                 record.native.isEnable);
    EXPECT_TRUE(record.interstitial.posInfos.empty());
    EXPECT_FALSE(record.interstitial.breakAd.isUse);  // an absent break reads as off
    EXPECT_EQ(record.banner.pos, StructAdsConfig::BannerInfor::BannerPosition::BottomCenter);

    const StructAdsConfig ready = StructAdsConfig::CreateDefault();
    ASSERT_EQ(ready.interstitial.posInfos.size(), 1u);
    EXPECT_EQ(ready.interstitial.posInfos[0].pos, "temp");
    EXPECT_TRUE(ready.interstitial.posInfos[0].isShow);
    EXPECT_EQ(ready.interstitial.posInfos[0].timeShow, 10.0f);
    EXPECT_EQ(ready.mrec.posInfos.at(0).pos, "temp");
    EXPECT_EQ(ready.native.posInfos.at(0).pos, "temp");
    EXPECT_FALSE(ready.interstitial.isEnable);
    // An entry constructed with a name starts with a timeShow of 10, whereas an entry read from a
    // text without that key gets 0, as the next test checks. The two defaults must not be mixed
    // up.
    EXPECT_EQ(StructAdsConfig::InterstitialInfor::PosInfo("p").timeShow, 10.0f);
}

TEST(StructAdsConfig, FieldsAreReadByExactNameWithDefaultsForAbsentKeys) {
    const StructAdsConfig record = Read(R"({
        "typeMediation": 2, "unknownTopLevel": {"x": 1},
        "interstitial": {"isEnable": true, "minTimeInterstitialShow": 12.5, "IsEnable": false,
            "posInfos": [{"pos": "menu", "timeShow": 7}, {"pos": "play", "isShow": true}],
            "breakAd": {"isUse": true, "notiTimeBeforeBreakAd": 5, "breakTime": 60}},
        "banner": {"isEnable": true, "pos": 0},
        "openApp": {"isEnable": true, "isShowWhenResume": true, "waitTimeOut": 4.5},
        "native": {"isEnable": true, "posInfos": [{"isEnable": true, "pos": "loading",
                                                   "reloadTime": 30}]}
    })");
    EXPECT_EQ(record.typeMediation, 2);
    EXPECT_TRUE(record.interstitial.isEnable);  // "IsEnable" is another key
    // 12.5 and 4.5 have exact float values, so plain equality works here without a tolerance.
    EXPECT_EQ(record.interstitial.minTimeInterstitialShow, 12.5f);
    EXPECT_EQ(record.interstitial.decreaseInterTPI, 0.0f);
    ASSERT_EQ(record.interstitial.posInfos.size(), 2u);
    EXPECT_FALSE(record.interstitial.posInfos[0].isShow);  // absent isShow reads false
    // The text holds the integer 7, which a float field must accept.
    EXPECT_EQ(record.interstitial.posInfos[0].timeShow, 7.0f);
    EXPECT_EQ(record.interstitial.posInfos[1].timeShow, 0.0f);
    EXPECT_TRUE(record.interstitial.breakAd.isUse);
    EXPECT_EQ(record.interstitial.breakAd.breakTime, 60);
    // The position is stored as a number. 0 reads as TopCenter while a new record has
    // BottomCenter, so this value can only have come from the text.
    EXPECT_EQ(record.banner.pos, StructAdsConfig::BannerInfor::BannerPosition::TopCenter);
    EXPECT_FALSE(record.rewarded.isEnable);  // absent format: a new, empty record
    EXPECT_FALSE(record.openApp.isShowWhenLaunch);
    EXPECT_EQ(record.openApp.waitTimeOut, 4.5f);
    ASSERT_NE(record.native.Find("loading"), nullptr);
    EXPECT_EQ(record.native.Find("loading")->reloadTime, 30.0f);
}

TEST(StructAdsConfig, AbsentAndEmptyPlacementListsBothMatchNothing) {
    // The list is absent, empty or null in turn. isEnable must still be read in each case, so a
    // null list may not cause the rest of the interstitial record to be dropped.
    for (const char* text : {R"({"interstitial": {"isEnable": true}})",
                             R"({"interstitial": {"isEnable": true, "posInfos": []}})",
                             R"({"interstitial": {"isEnable": true, "posInfos": null}})"}) {
        SCOPED_TRACE(text);
        const StructAdsConfig record = Read(text);
        EXPECT_TRUE(record.interstitial.isEnable);
        EXPECT_EQ(record.interstitial.Find("menu"), nullptr);
        // None of the three texts has a "native" object, so this search runs on a format that was
        // left out entirely.
        EXPECT_EQ(record.native.Find("loading"), nullptr);
    }
}

TEST(StructAdsConfig, PlacementsMatchExactlyAndTheFirstEntryDecides) {
    const StructAdsConfig record = Read(R"({"interstitial": {"posInfos": [
        {"pos": "menu", "isShow": false}, {"pos": "menu", "isShow": true},
        {"pos": "Play", "isShow": true}]}})");
    ASSERT_NE(record.interstitial.Find("menu"), nullptr);
    // Two entries share the name, and the second would allow showing. The result is false because
    // the search stops at the first, so the order of entries in the text matters.
    EXPECT_FALSE(record.interstitial.Find("menu")->isShow);
    EXPECT_EQ(record.interstitial.Find("play"), nullptr);
    // Names are compared without trimming, just as the search for "play" above does not match
    // "Play".
    EXPECT_EQ(record.interstitial.Find("menu "), nullptr);
}

TEST(StructAdsConfig, AnInterstitialWithoutItsRecordIsOffWithNoPlacements) {
    // The missing interstitial must not keep the formats that are present from being read, hence
    // the check on rewarded.
    const StructAdsConfig record = Read(R"({"rewarded": {"isEnable": true}})");
    EXPECT_FALSE(record.interstitial.isEnable);
    EXPECT_TRUE(record.interstitial.posInfos.empty());
    EXPECT_TRUE(record.rewarded.isEnable);
}

}  // namespace
