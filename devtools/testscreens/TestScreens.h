// Scene builders of the two ad test screens, for the content to register under these names:
// the facade demo (AdsDemoUI) and the plug-in sample (CallAdsSample). Both expect the ad
// library's long-lived objects of the first scene to be loaded already.
// Depends on the engine UI and the test screens.
#pragma once

namespace VQ_Library::DEBUG {

constexpr const char* kAdsDemoScene = "scene_ads_demo";
constexpr const char* kCallAdsSampleScene = "scene_ads_sample";

// "Canvas/Demo/<Name>" buttons for each facade operation, the placement inputs
// "Canvas/Demo/InterstitialPos" ("play"), "RewardPos" ("reward") and "NativePos" ("NA_menu"),
// the medium rectangle's target "Canvas/Demo/MrecTarget" and the native panel "Canvas/NativePanel".
void BuildAdsDemoScene();
// "Canvas/Sample/<Name>" buttons: ShowAdInSpector, LoadNativeAds, LoadEndCardNativeAds,
// ShowNativeAds, ShowNativeAdsWithEndCard.
void BuildCallAdsSampleScene();

}  // namespace VQ_Library::DEBUG
