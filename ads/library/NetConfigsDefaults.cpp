#include "ads/library/NetConfigsDefaults.h"

namespace VQ_Library::NET {

// Which formats run, where and how often. Every native placement of the run has an entry:
// the code's "loading" and "NA_menu", the onboarding steps' adsPosition lists, and the custom
// configuration's naInterConfigs, naAfterInter and relocationNative placements.
const std::string& NetConfigsDefaults::AdsConfig() {
    static const std::string text = R"({
  "typeMediation": 0,
  "interstitial": {
    "isEnable": true,
    "minTimeInterstitialShow": 5,
    "decreaseInterTPI": 0.5,
    "posInfos": [
      {"pos": "launch_fa", "isShow": true, "timeShow": 5},
      {"pos": "next_step_intro_0", "isShow": true, "timeShow": 5},
      {"pos": "next_step_intro_1", "isShow": true, "timeShow": 5},
      {"pos": "next_step_intro_2", "isShow": true, "timeShow": 5},
      {"pos": "complete_all_step", "isShow": true, "timeShow": 5},
      {"pos": "play", "isShow": true, "timeShow": 10},
      {"pos": "mission", "isShow": true, "timeShow": 15},
      {"pos": "menu", "isShow": true, "timeShow": 10},
      {"pos": "changehero", "isShow": true, "timeShow": 15}
    ],
    "breakAd": {"isUse": true, "notiTimeBeforeBreakAd": 5, "breakTime": 90}
  },
  "rewarded": {"isEnable": true},
  "banner": {"isEnable": true, "isAutoShow": false, "pos": 1},
  "openApp": {
    "isEnable": true,
    "isShowWhenLaunch": true,
    "isShowWhenResume": true,
    "ignoreFirstTimeLaunch": false,
    "waitTimeOut": 5
  },
  "mrec": {"isEnable": true, "posInfos": [{"isEnable": true, "pos": "mrec_onboarding"}]},
  "native": {
    "isEnable": true,
    "posInfos": [
      {"isEnable": true, "pos": "loading", "reloadTime": 30},
      {"isEnable": true, "pos": "NA_menu", "reloadTime": 30},
      {"isEnable": true, "pos": "native_age", "reloadTime": 20},
      {"isEnable": true, "pos": "native_intro_0", "reloadTime": 20},
      {"isEnable": true, "pos": "native_intro_1", "reloadTime": 20},
      {"isEnable": true, "pos": "native_intro_2", "reloadTime": 20},
      {"isEnable": true, "pos": "complete_all_step", "reloadTime": 20},
      {"isEnable": true, "pos": "native_after_inter", "reloadTime": 20},
      {"isEnable": true, "pos": "native_gameplay_0", "reloadTime": 30}
    ]
  }
})";
    return text;
}

// Interstitial groups by name (the game loads them by these names) and one full-screen native
// group named like the gameplay group, so loading "gameplay" starts both sources; "menu" is
// listed by both and served by the full-screen native ad.
const std::string& NetConfigsDefaults::AdCoreConfig0() {
    static const std::string text = R"({
  "admob_idAO": "sim/app_open",
  "admob_idRW": "sim/rewarded",
  "admob_idBN": "sim/banner",
  "admob_idMREC": "sim/mrec",
  "interstitialInfos": [
    {"groupName": "launch", "pos": ["launch_fa"], "id": "sim/inter/launch",
     "reloadAfterShow": true},
    {"groupName": "intro",
     "pos": ["next_step_intro_0", "next_step_intro_1", "next_step_intro_2", "complete_all_step"],
     "id": "sim/inter/intro", "reloadAfterShow": true},
    {"groupName": "gameplay", "pos": ["play", "mission", "menu", "changehero"],
     "id": "sim/inter/gameplay", "reloadAfterShow": true},
    {"groupName": "break", "pos": ["vq_break_ads"], "id": "sim/inter/break",
     "reloadAfterShow": true}
  ],
  "fsna_infos": [
    {"groupName": "gameplay", "pos": ["menu"], "idFSNA": "sim/fsna/menu",
     "idFSNA2": "sim/fsna/menu_end_card", "useEndCard": true, "adTime": 5, "endCardTime": 3,
     "reloadAfterShow": true}
  ]
})";
    return text;
}

// One unit record per native placement of AdsConfig(); "loading" runs the full price
// waterfall, the others the all-price unit alone.
const std::string& NetConfigsDefaults::AdmobNativeConfig() {
    static const std::string text = R"({
  "unitInfos": [
    {"pos": "loading", "isUseAllPrice": false, "idAllPrice": "sim/native/loading/all",
     "idMediumPrice": "sim/native/loading/medium", "idHighPrice": "sim/native/loading/high"},
    {"pos": "NA_menu", "isUseAllPrice": true, "idAllPrice": "sim/native/menu"},
    {"pos": "native_age", "isUseAllPrice": true, "idAllPrice": "sim/native/age"},
    {"pos": "native_intro_0", "isUseAllPrice": true, "idAllPrice": "sim/native/intro_0"},
    {"pos": "native_intro_1", "isUseAllPrice": true, "idAllPrice": "sim/native/intro_1"},
    {"pos": "native_intro_2", "isUseAllPrice": true, "idAllPrice": "sim/native/intro_2"},
    {"pos": "complete_all_step", "isUseAllPrice": true,
     "idAllPrice": "sim/native/complete_all_step"},
    {"pos": "native_after_inter", "isUseAllPrice": true,
     "idAllPrice": "sim/native/after_inter"},
    {"pos": "native_gameplay_0", "isUseAllPrice": true, "idAllPrice": "sim/native/gameplay_0"}
  ]
})";
    return text;
}

// Two onboarding steps (age and policy, then three intro pages), the interstitial after the
// last step, and the native lists of the game-side chains and gameplay slots. The natives
// after an interstitial are listed but off: they wait for the player's close.
const std::string& NetConfigsDefaults::CustomConfig() {
    static const std::string text = R"({
  "Splash": {
    "loadIntro": true,
    "testSegment": 0,
    "launchInter": true,
    "completeAdsType": "Inter",
    "timeoutMin": 5,
    "timeoutMax": 10,
    "splashConfigs": [{"type": "AgeLeft"}, {"type": "Intro"}],
    "selectAgeConfig": {
      "adsType": "Native",
      "buttonType": "ScreenButton",
      "buttonPos": "Center",
      "adsPosition": ["native_age"],
      "nextTime": 5,
      "textValue": "NEXT",
      "buttonColor": "none",
      "textColor": "none",
      "delayShowButtonTime": 2,
      "nextType": "AnyClick"
    },
    "introConfig": {
      "adsType": "Native",
      "buttonType": "ScreenButton",
      "buttonPos": "Bottom",
      "adsPosition": ["native_intro_0", "native_intro_1", "native_intro_2"],
      "delayShowButtonTime": 2,
      "tutorialCount": 3,
      "isAutoNext": true,
      "delayShowClose": 3,
      "nextTime": 3,
      "textValue": "NEXT",
      "buttonColor": "none",
      "textColor": "none",
      "tipText": ["Fly over the city", "Swing on your rope", "Stop the crime bus"]
    }
  },
  "AdsConfig": {
    "relocationNative": [{"id": 0, "adsPosition": "native_gameplay_0", "active": true}],
    "naAfterInter": {
      "isEnabled": false,
      "isReload": false,
      "nativePosition": ["native_after_inter"],
      "nativeUIName": ["NativeAfterInter_0"],
      "interAdPositions": []
    },
    "naInterConfigs": [
      {"isEnabled": true, "pos": ["complete_all_step"], "displayName": ["NativeFull_0"],
       "isAutoReload": false}
    ]
  },
  "CommonConfig": {"isProduct": false}
})";
    return text;
}

}  // namespace VQ_Library::NET
