// The gameplay scene's ad objects: the break interstitial's on-screen warning, the native slots
// placed in the gameplay screen and the natives shown after an interstitial.
// Depends on ads/library/breakads, ads/presentation/nativechain and the native panels.
#pragma once

class Transform;

namespace content::ads {

// "BreakAdsCanvas/BreakAdsUI": the warning with its hidden "Content", the filled image
// "Content/Fill" and the seconds label "Content/Time".
constexpr const char* kBreakAdsUI = "BreakAdsCanvas/BreakAdsUI";
// Under the native canvas: "NativeRelocation" with the slot "Slot0" (id 0) and its panel
// "Slot0/NativeSlot0"; "NativeAfterInterManager" and the panels' parent "NativeAfterInter"
// with "NativeAfterInter_0" (panel, controller, "CloseButton", "Loading").
constexpr const char* kRelocationObject = "NativeRelocation";
constexpr const char* kAfterInterManager = "NativeAfterInterManager";
constexpr const char* kAfterInterParent = "NativeAfterInter";
constexpr const char* kAfterInterPanel = "NativeAfterInter_0";

// Builds the break warning, and under `nativeCanvas` the relocation slots and the natives
// after an interstitial.
void BuildGameplayAds(Transform* nativeCanvas);

}  // namespace content::ads
