// The "custom_config" document's records (launch flow, extra native placements, common flags)
// and their enums, and the reader that turns the document's text into them.
// Depends on nlohmann/json (document model) and the engine log.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/system/JsonText.h"

namespace WendoLib::Splash {

enum class SplashType { AgeLeft = 0, AgeRight = 1, Intro = 2, Language = 3, Reward = 4 };
enum class CompleteAdsType { Inter = 0, NA = 1, InterImage = 2, InterVideo = 3, Appopen = 4 };
enum class AdFormatType { Native = 0, MREC = 1, Inter = 2, Banner = 3, AppOpen = 4 };

// The styled button's enums (the launch screens' ButtonCustom uses these).
struct ButtonCustomEnums {
    enum class ButtonType { ScreenButton = 0, TextOnly = 1, WithImage = 2 };
    enum class ButtonPosition {
        Center = 0,
        TopRight = 1,
        TopLeft = 2,
        BottomRight = 3,
        BottomLeft = 4,
        Bottom = 5
    };
};
// The age and policy step's enum (StepSelectAge uses it).
struct StepSelectAgeEnums {
    enum class NextType { AnyClick = 0, ClickPolicy = 1 };
};

struct SplashConfig {
    SplashType type = SplashType::AgeLeft;
};

struct SplashBaseConfig {
    AdFormatType adsType = AdFormatType::Native;
    ButtonCustomEnums::ButtonType buttonType = ButtonCustomEnums::ButtonType::ScreenButton;
    ButtonCustomEnums::ButtonPosition buttonPos = ButtonCustomEnums::ButtonPosition::Center;
    std::optional<std::vector<std::string>> adsPosition;
};

struct SelectAgeConfig : SplashBaseConfig {
    int nextTime = 0;  // seconds, 0..600
    std::string textValue;
    std::string buttonColor;
    std::string textColor;
    float delayShowButtonTime = 0;  // seconds, 0..600
    StepSelectAgeEnums::NextType nextType = StepSelectAgeEnums::NextType::AnyClick;
};

struct IntroConfig : SplashBaseConfig {
    int delayShowButtonTime = 0;  // seconds, 0..600
    int tutorialCount = 0;        // pages and dots, 0..20
    bool isAutoNext = false;
    int delayShowClose = 0;  // seconds, 0..600
    int nextTime = 0;        // seconds, 0..600
    std::string textValue;
    std::string buttonColor;
    std::string textColor;
    std::optional<std::vector<std::string>> tipText;
};

struct SplashCustomConfigValue {
    bool loadIntro = false;
    int testSegment = 0;
    bool launchInter = false;
    CompleteAdsType completeAdsType = CompleteAdsType::Inter;
    int timeoutMin = 0;  // seconds, 0..600
    int timeoutMax = 0;  // seconds, 0..600
    std::vector<SplashConfig> splashConfigs;
    std::optional<SelectAgeConfig> selectAgeConfig;
    std::optional<IntroConfig> introConfig;
};

struct GameplayNative {
    int id = 0;
    std::string adsPosition;
    bool active = false;
};

struct NativeInterConfig {
    bool isEnabled = false;
    std::optional<std::vector<std::string>> pos;
    std::optional<std::vector<std::string>> displayName;
    bool isAutoReload = false;
};

struct NativeAfterInterConfig {
    bool isEnabled = false;
    bool isReload = false;
    std::optional<std::vector<std::string>> nativePosition;
    std::optional<std::vector<std::string>> nativeUIName;
    std::optional<std::vector<std::string>> interAdPositions;
};

struct D_AdsConfig {
    std::optional<std::vector<GameplayNative>> relocationNative;
    std::optional<NativeAfterInterConfig> naAfterInter;
    std::optional<std::vector<NativeInterConfig>> naInterConfigs;
};

}  // namespace WendoLib::Splash

namespace WendoLib::Scripts::Common {

struct CommonConfig {
    bool isProduct = false;
};

// The three records of one document; each none when its key is absent or unusable.
struct CustomConfigDocument {
    std::optional<Splash::SplashCustomConfigValue> splash;
    std::optional<Splash::D_AdsConfig> adsConfig;
    std::optional<CommonConfig> commonConfig;
};

// Reads a "custom_config" text. Top-level keys match exactly, field keys without regard to
// case, unknown keys are ignored, enums are names (any case) or numbers. Malformed text, or
// nesting deeper than kMaxDepth, reads as a document without keys; a record with a value of the
// wrong type (or a number out of range) is none and the others are still read. Durations are
// clamped to 0..600 s and page counts to 0..20; each failure and clamp is logged as a warning.
class CustomConfigReader {
public:
    static constexpr int kMaxDepth = JsonText::kMaxDepth;
    static CustomConfigDocument Read(const std::string& text);
    // The deepest nesting of arrays and objects in a JSON text (strings skipped).
    static int NestingDepth(const std::string& text);
};

}  // namespace WendoLib::Scripts::Common

namespace WendoLib::Custom {
// An empty record with no users.
struct CustomConfig {};
}  // namespace WendoLib::Custom
