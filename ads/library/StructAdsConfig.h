// StructAdsConfig: the parsed "ads_config" text (which ad formats run, at which placements and
// intervals), read by field name; placement look-ups by exact text, first match decides.
// Depends on the engine's field-name JSON (FieldJson).
#pragma once

#include <string>
#include <vector>

#include "engine/system/FieldJson.h"

namespace VQ_Library::NET {

// Each nested record lists its own JSON keys, and this outer one joins them by member name. A
// member that is declared but missing from its record's list is not read and keeps its
// initialiser, so a new setting needs both places.
struct StructAdsConfig {
    // Base of the six format records.
    struct AdFormatInfor {
        // Switches the whole format and is separate from the isShow or isEnable of a single
        // placement. Find tests neither, so a matching entry alone does not mean that the format
        // or the placement is on.
        bool isEnable = false;
        bool IsEnable() const { return isEnable; }
    };

    struct InterstitialInfor : AdFormatInfor {
        struct PosInfo {
            std::string pos;
            bool isShow = false;
            float timeShow = 0.0f;
            // An entry read from JSON: absent keys read false and 0.
            PosInfo() = default;
            // Gives an entry that is on with timeShow 10, whereas the default constructor above
            // leaves it off with 0.
            explicit PosInfo(std::string p) : pos(std::move(p)), isShow(true), timeShow(10.0f) {}
            PosInfo(std::string p, bool show, float time)
                : pos(std::move(p)), isShow(show), timeShow(time) {}
            // The quoted key is independent of the member name: renaming a member leaves the
            // configuration texts readable, while changing the literal stops existing texts from
            // filling the field.
            static auto JsonFields() {
                return std::make_tuple(MakeJsonField("pos", &PosInfo::pos),
                                       MakeJsonField("isShow", &PosInfo::isShow),
                                       MakeJsonField("timeShow", &PosInfo::timeShow));
            }
        };
        struct BreakAdsFA {
            bool isUse = false;
            int notiTimeBeforeBreakAd = 0;
            int breakTime = 0;
            JSON_FIELDS(BreakAdsFA, isUse, notiTimeBeforeBreakAd, breakTime)
        };

        float minTimeInterstitialShow = 0.0f;
        float decreaseInterTPI = 0.0f;
        std::vector<PosInfo> posInfos;  // absent reads as empty: matches nothing
        BreakAdsFA breakAd;             // absent reads as off

        // The first entry for pos, or none.
        const PosInfo* Find(const std::string& pos) const;
        static InterstitialInfor CreateDefault();
        // isEnable comes from the base, so &InterstitialInfor::isEnable has the type bool
        // AdFormatInfor::*, and every format record repeats the key in its own list; without that
        // entry the format would stay off whatever the text says.
        static auto JsonFields() {
            return std::make_tuple(
                MakeJsonField("isEnable", &InterstitialInfor::isEnable),
                MakeJsonField("minTimeInterstitialShow",
                              &InterstitialInfor::minTimeInterstitialShow),
                MakeJsonField("decreaseInterTPI", &InterstitialInfor::decreaseInterTPI),
                MakeJsonField("posInfos", &InterstitialInfor::posInfos),
                MakeJsonField("breakAd", &InterstitialInfor::breakAd));
        }
    };

    struct RewardedInfor : AdFormatInfor {
        static auto JsonFields() {
            return std::make_tuple(MakeJsonField("isEnable", &RewardedInfor::isEnable));
        }
    };

    struct BannerInfor : AdFormatInfor {
        enum class BannerPosition { TopCenter = 0, BottomCenter = 1 };
        bool isAutoShow = false;
        BannerPosition pos = BannerPosition::BottomCenter;  // the banner always sits at the bottom
        // The key pos here is a BannerPosition, not placement text as in the posInfos entries of
        // other formats.
        static auto JsonFields() {
            return std::make_tuple(MakeJsonField("isEnable", &BannerInfor::isEnable),
                                   MakeJsonField("isAutoShow", &BannerInfor::isAutoShow),
                                   MakeJsonField("pos", &BannerInfor::pos));
        }
    };

    struct AppOpenInfor : AdFormatInfor {
        bool isShowWhenLaunch = false;
        bool isShowWhenResume = false;
        bool ignoreFirstTimeLaunch = false;
        float waitTimeOut = 0.0f;
        static auto JsonFields() {
            return std::make_tuple(
                MakeJsonField("isEnable", &AppOpenInfor::isEnable),
                MakeJsonField("isShowWhenLaunch", &AppOpenInfor::isShowWhenLaunch),
                MakeJsonField("isShowWhenResume", &AppOpenInfor::isShowWhenResume),
                MakeJsonField("ignoreFirstTimeLaunch", &AppOpenInfor::ignoreFirstTimeLaunch),
                MakeJsonField("waitTimeOut", &AppOpenInfor::waitTimeOut));
        }
    };

    // Keeps a placement list like the native record but offers no Find, so callers have only the
    // format's switch and the raw list.
    struct MrecInfor : AdFormatInfor {
        struct PosInfo {
            bool isEnable = false;
            std::string pos;
            PosInfo() = default;
            // Sets only pos, so the entry stays off; the interstitial counterpart turns its entry
            // on.
            explicit PosInfo(std::string p) : pos(std::move(p)) {}
            JSON_FIELDS(PosInfo, isEnable, pos)
        };
        std::vector<PosInfo> posInfos;  // not compared with MREC placements
        static MrecInfor CreateDefault();
        static auto JsonFields() {
            return std::make_tuple(MakeJsonField("isEnable", &MrecInfor::isEnable),
                                   MakeJsonField("posInfos", &MrecInfor::posInfos));
        }
    };

    struct NativeInfor : AdFormatInfor {
        struct PosInfo {
            bool isEnable = false;
            std::string pos;
            float reloadTime = 0.0f;
            PosInfo() = default;
            // Leaves isEnable false and reloadTime 0, so a default native entry is matched by Find
            // and yet is off.
            explicit PosInfo(std::string p) : pos(std::move(p)) {}
            JSON_FIELDS(PosInfo, isEnable, pos, reloadTime)
        };
        // Order matters when a placement is listed twice: with "home" at reloadTime 30 followed by
        // "home" at 60, Find returns the entry with 30.
        std::vector<PosInfo> posInfos;
        // The first entry for pos, or none.
        const PosInfo* Find(const std::string& pos) const;
        static NativeInfor CreateDefault();
        static auto JsonFields() {
            return std::make_tuple(MakeJsonField("isEnable", &NativeInfor::isEnable),
                                   MakeJsonField("posInfos", &NativeInfor::posInfos));
        }
    };

    int typeMediation = 0;
    InterstitialInfor interstitial;
    RewardedInfor rewarded;
    BannerInfor banner;
    AppOpenInfor openApp;
    MrecInfor mrec;
    NativeInfor native;

    // A record with one "temp" placement for interstitials, MREC and natives; every format off.
    static StructAdsConfig CreateDefault();

    // The app-open record is listed as openApp, the member's name, which differs from that of its
    // type.
    JSON_FIELDS(StructAdsConfig, typeMediation, interstitial, rewarded, banner, openApp, mrec,
                native)
};

}  // namespace VQ_Library::NET
