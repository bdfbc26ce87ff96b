/*
 * Feeds JSON texts to CustomConfigReader::Read and checks the typed document that comes back.
 * Reading goes in stages: the nesting depth is checked on the raw text, the text is parsed, and
 * the records Splash, AdsConfig and CommonConfig are then filled independently of one another. A
 * value of the wrong type, or too large for its field, costs the whole record it sits in.
 * Durations and page counts that fit their type but exceed their limits are clamped and logged
 * instead, and the record survives.
 */
#include "services/remoteconfig/CustomConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/EngineFixture.h"

namespace services_test {
namespace {

using namespace WendoLib::Splash;
using WendoLib::Scripts::Common::CustomConfigDocument;
using WendoLib::Scripts::Common::CustomConfigReader;

class CustomConfigTest : public EngineTest {
protected:
    static bool Warned(const std::string& fragment) {
        return Debug::CapturedContains(LogType::Warning, fragment);
    }
    // Tells the refusal of a whole document from the loss of a single record.
    static bool AllNone(const CustomConfigDocument& d) {
        return !d.splash && !d.adsConfig && !d.commonConfig;
    }
};

TEST_F(CustomConfigTest, AFullDocumentFillsEveryRecord) {
    const CustomConfigDocument d = CustomConfigReader::Read(R"({
      "Splash": {
        "loadIntro": true, "testSegment": 3, "launchInter": true, "completeAdsType": "InterVideo",
        "timeoutMin": 8, "timeoutMax": 15,
        "splashConfigs": [{"type": "AgeLeft"}, {"type": 2}],
        "selectAgeConfig": {"adsType": "MREC", "buttonType": "TextOnly", "buttonPos": 5,
          "adsPosition": ["age_1", "age_2"], "nextTime": 5, "textValue": "Next",
          "buttonColor": "#FF0000", "textColor": "none", "delayShowButtonTime": 1.5,
          "nextType": "ClickPolicy"},
        "introConfig": {"delayShowButtonTime": 2, "tutorialCount": 3, "isAutoNext": true,
          "delayShowClose": 4, "nextTime": 6, "textValue": null, "tipText": ["a", "b", "c"]},
        "unknownKey": {"deep": [1, 2]}
      },
      "AdsConfig": {
        "relocationNative": [{"id": 1, "adsPosition": "NA_game", "active": true}],
        "naAfterInter": {"isEnabled": true, "nativePosition": ["p"], "nativeUIName": ["ui"]},
        "naInterConfigs": [{"isEnabled": true, "pos": ["mission"], "displayName": ["A", "B"]}]
      },
      "CommonConfig": {"isProduct": true}
    })");
    // Splash is filled although it holds unknownKey with nested content: keys that match no field
    // are passed over.
    ASSERT_TRUE(d.splash && d.adsConfig && d.commonConfig);
    const SplashCustomConfigValue& s = *d.splash;
    EXPECT_TRUE(s.loadIntro && s.launchInter);
    EXPECT_EQ(s.testSegment, 3);
    EXPECT_EQ(s.completeAdsType, CompleteAdsType::InterVideo);
    EXPECT_EQ(s.timeoutMin, 8);
    ASSERT_EQ(s.splashConfigs.size(), 2u);
    // The document gives this type as the number 2 and its neighbour by name; both forms may stand
    // in one list.
    EXPECT_EQ(s.splashConfigs[1].type, SplashType::Intro);
    ASSERT_TRUE(s.selectAgeConfig);
    EXPECT_EQ(s.selectAgeConfig->adsType, AdFormatType::MREC);
    EXPECT_EQ(s.selectAgeConfig->buttonType, ButtonCustomEnums::ButtonType::TextOnly);
    EXPECT_EQ(s.selectAgeConfig->buttonPos, ButtonCustomEnums::ButtonPosition::Bottom);
    EXPECT_EQ(*s.selectAgeConfig->adsPosition, (std::vector<std::string>{"age_1", "age_2"}));
    EXPECT_FLOAT_EQ(s.selectAgeConfig->delayShowButtonTime, 1.5f);
    EXPECT_EQ(s.selectAgeConfig->nextType, StepSelectAgeEnums::NextType::ClickPolicy);
    EXPECT_EQ(s.selectAgeConfig->textColor, "none");
    ASSERT_TRUE(s.introConfig);
    EXPECT_EQ(s.introConfig->tutorialCount, 3);
    EXPECT_EQ(s.introConfig->textValue, "");  // null reads as none
    // An absent optional list stays none, so a reader can tell it from a list that was sent empty.
    // The same goes for interAdPositions below.
    EXPECT_FALSE(s.introConfig->adsPosition);
    EXPECT_EQ(s.introConfig->adsType, AdFormatType::Native);  // absent: the first member
    EXPECT_EQ(d.adsConfig->relocationNative->at(0).adsPosition, "NA_game");
    EXPECT_EQ(*d.adsConfig->naAfterInter->nativeUIName, std::vector<std::string>{"ui"});
    EXPECT_FALSE(d.adsConfig->naAfterInter->interAdPositions);
    EXPECT_EQ(d.adsConfig->naInterConfigs->at(0).displayName->size(), 2u);
    EXPECT_TRUE(d.commonConfig->isProduct);
}

TEST_F(CustomConfigTest, EmptyOrUnusableDocumentsHaveNoRecords) {
    // Text that cannot be parsed, a root that is not an object and an object without known keys
    // all end alike: Read returns normally and no record is set.
    for (const char* text : {"", "{}", "not json", "[1,2]", "{\"Splash\": ", "null", "42"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(AllNone(CustomConfigReader::Read(text)));
    }
}

TEST_F(CustomConfigTest, TopLevelKeysMatchExactlyAndFieldKeysWithoutCase) {
    auto d = CustomConfigReader::Read(R"({"splash": {"loadIntro": true}, "CommonConfig": {}})");
    // The lower-case key is treated as unknown, so its content is not read at all.
    EXPECT_FALSE(d.splash);
    ASSERT_TRUE(d.commonConfig);
    // An empty object still makes a record, with its fields at their defaults. That differs from
    // an absent key, which makes none.
    EXPECT_FALSE(d.commonConfig->isProduct);

    d = CustomConfigReader::Read(R"({"Splash": {"loadintro": true, "TIMEOUTMIN": 4}})");
    ASSERT_TRUE(d.splash);
    EXPECT_TRUE(d.splash->loadIntro);
    EXPECT_EQ(d.splash->timeoutMin, 4);

    d = CustomConfigReader::Read(R"({"Splash": {}})");
    ASSERT_TRUE(d.splash);
    // Unlike the optional lists, splashConfigs is a plain list, so here absent and empty look the
    // same. The nested records stay none.
    EXPECT_TRUE(d.splash->splashConfigs.empty());
    EXPECT_FALSE(d.splash->selectAgeConfig);
    EXPECT_FALSE(d.splash->introConfig);
    EXPECT_EQ(d.splash->completeAdsType, CompleteAdsType::Inter);
}

TEST_F(CustomConfigTest, EnumsReadByNameInAnyCaseOrByNumber) {
    // The values are pasted in as raw JSON, quotes included. A number written as 1.0 counts as the
    // whole number 1.
    for (const char* value : {"\"NA\"", "\"na\"", "1", "1.0"}) {
        SCOPED_TRACE(value);
        auto d = CustomConfigReader::Read(std::string(R"({"Splash":{"completeAdsType":)") + value +
                                          "}}");
        ASSERT_TRUE(d.splash);
        EXPECT_EQ(d.splash->completeAdsType, CompleteAdsType::NA);
    }
    // An unknown name, a number outside the members, a fraction and a boolean are refused instead
    // of falling back to the first member. Splash is lost, and CommonConfig shows that the damage
    // stops there.
    for (const char* value : {"\"Nope\"", "9", "-1", "1.5", "true"}) {
        SCOPED_TRACE(value);
        auto d = CustomConfigReader::Read(std::string(R"({"Splash":{"completeAdsType":)") + value +
                                          "}, \"CommonConfig\":{\"isProduct\":true}}");
        EXPECT_FALSE(d.splash);
        ASSERT_TRUE(d.commonConfig);
    }
}

TEST_F(CustomConfigTest, ABadRecordIsNoneAndLeavesTheOthers) {
    struct Case {
        const char* doc;
        // Whether each record is expected to be present after reading doc.
        bool splash, ads, common;
    };
    // Nothing is converted: "yes" and 1 are not booleans, so that row loses both records.
    // 12345678901234 and 1e300 do not fit an integer field, and 1e300 does not fit a float either.
    // A wrong element deep inside, such as the number in tipText, still costs the whole of Splash.
    // Null counts as no record. In the row with selectAgeConfig, the other two records are none
    // because their keys are absent.
    const Case cases[] = {
        // a number where a list is expected
        {R"({"Splash":{"splashConfigs":5},"AdsConfig":{},"CommonConfig":{}})", false, true, true},
        {R"({"Splash":{},"AdsConfig":{"naInterConfigs":{"isEnabled":true}},"CommonConfig":{}})",
         true, false, true},
        {R"({"Splash":{},"AdsConfig":null,"CommonConfig":{}})", true, false, true},
        {R"({"Splash":{"loadIntro":"yes"},"CommonConfig":{"isProduct":1}})", false, false, false},
        {R"({"Splash":{"testSegment":12345678901234},"CommonConfig":{}})", false, false, true},
        {R"({"Splash":{"timeoutMin":1e300},"CommonConfig":{}})", false, false, true},
        {R"({"Splash":{"introConfig":{"tipText":[1]}},"CommonConfig":{}})", false, false, true},
        {R"({"Splash":{"selectAgeConfig":{"delayShowButtonTime":1e300}}})", false, false, false},
        {R"({"Splash":[],"AdsConfig":"text","CommonConfig":{}})", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc);
        const auto d = CustomConfigReader::Read(c.doc);
        EXPECT_EQ(d.splash.has_value(), c.splash);
        EXPECT_EQ(d.adsConfig.has_value(), c.ads);
        EXPECT_EQ(d.commonConfig.has_value(), c.common);
    }
    // The warning carries the path of the field, so a faulty document can be corrected from the
    // log.
    EXPECT_TRUE(Warned("custom_config: Splash.splashConfigs: expected a list"));
    // Numbers beyond any range never reach a field.
    for (const char* n : {"1e400", "-1e400", "123456789012345678901234567890", "4294967296"}) {
        SCOPED_TRACE(n);
        // 1e400 is beyond even a double, and the 30-digit number is beyond 64 bits. 4294967296 is
        // 2 to the power 32: cut to 32 bits it would turn into 0 and pass for a valid timeout.
        EXPECT_FALSE(
            CustomConfigReader::Read(std::string(R"({"Splash":{"timeoutMin":)") + n + "}}").splash);
    }
}

TEST_F(CustomConfigTest, DeepNestingIsRefusedBeforeTheDocumentIsBuilt) {
    // The root object and Splash add two levels to the given ones: nested(62) has 64 and is read,
    // nested(63) has 65 and is refused. CommonConfig itself is shallow, so losing it shows that
    // the whole document was refused and not just Splash.
    auto nested = [](int levels) {
        std::string inner(levels, '[');
        inner += std::string(levels, ']');
        return R"({"CommonConfig":{},"Splash":{"x":)" + inner + "}}";
    };
    EXPECT_TRUE(CustomConfigReader::Read(nested(62)).commonConfig);  // 64 levels in all
    EXPECT_EQ(CustomConfigReader::NestingDepth(nested(62)), 64);
    EXPECT_TRUE(AllNone(CustomConfigReader::Read(nested(63))));
    EXPECT_TRUE(Warned("nested deeper than 64 levels"));
    // The depth of a built tree would follow the input, here 100000 levels, so the count must run
    // on the raw text first.
    EXPECT_TRUE(AllNone(CustomConfigReader::Read(std::string(100000, '['))));
    // Brackets inside texts do not count.
    EXPECT_EQ(CustomConfigReader::NestingDepth(R"({"a":"[[[[\"[[[["})"), 1);
}

TEST_F(CustomConfigTest, DurationsAndPageCountsAreClampedAndLogged) {
    // Durations are held between 0 and 600 and the page count to at most 20. So -5 becomes 0, 601
    // becomes 600, 50 pages become 20, and 600 itself is left alone.
    const auto d = CustomConfigReader::Read(R"({"Splash":{"timeoutMin":-5,"timeoutMax":100000,
      "selectAgeConfig":{"nextTime":700,"delayShowButtonTime":-0.5},
      "introConfig":{"tutorialCount":50,"delayShowClose":601,"nextTime":600,
                     "delayShowButtonTime":-1}}})");
    ASSERT_TRUE(d.splash && d.splash->selectAgeConfig && d.splash->introConfig);
    EXPECT_EQ(d.splash->timeoutMin, 0);
    EXPECT_EQ(d.splash->timeoutMax, 600);
    EXPECT_EQ(d.splash->selectAgeConfig->nextTime, 600);
    EXPECT_FLOAT_EQ(d.splash->selectAgeConfig->delayShowButtonTime, 0.0f);
    EXPECT_EQ(d.splash->introConfig->tutorialCount, 20);
    EXPECT_EQ(d.splash->introConfig->delayShowClose, 600);
    EXPECT_EQ(d.splash->introConfig->nextTime, 600);
    EXPECT_EQ(d.splash->introConfig->delayShowButtonTime, 0);
    EXPECT_TRUE(Warned("custom_config: Splash.introConfig.tutorialCount = 50 clamped to 20"));
    EXPECT_TRUE(Warned("custom_config: Splash.timeoutMax = 100000 clamped to 600"));
    // The line for selectAgeConfig shows the given 700, so a match on 600 could come only from
    // introConfig, whose value needs no clamping.
    EXPECT_FALSE(Warned("nextTime = 600"));  // in range: no line
}

}  // namespace
}  // namespace services_test
