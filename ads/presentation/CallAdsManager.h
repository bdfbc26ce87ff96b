// CallAdsManager: the one entry through which game and launch code asks for ads by
// placement. It forwards to the ad facade; an interstitial request never makes its caller
// wait, and a rewarded request without a ready video raises rewardNotReadyAction. Also the
// medium rectangle's size in canvas units. Depends on AdsManager, ResourceSOManager, Master.
#pragma once

#include <functional>
#include <string>

#include "core/singleton/ResourceSOManager.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Event.h"

class Camera;
class GameObject;
class RectTransform;

namespace PirelLib::Scripts::Ads {

class CallAdsManager : public ResourceSOManager<CallAdsManager> {
public:
    using Callback = std::function<void()>;

    // Raised when a rewarded video is asked for and none is ready; popups add themselves.
    static Event<> rewardNotReadyAction;

    // The placement of the last interstitial or full-screen native shown.
    static std::string currentInterstitial();
    // Asks the facade for the interstitial, then calls actionDone at once (when given),
    // whatever the facade did.
    static void ShowInter(const std::string& pos, const Callback& actionDone = {});
    static void LoadInterByGroup(const std::string& group);
    static bool RewardedIsReady();
    // With a ready video the facade shows it and runs actionDone once the reward is earned;
    // otherwise rewardNotReadyAction is raised and actionDone never runs.
    static void ShowRewardVideo(const std::string& pos, Callback actionDone);
    static void ShowBanner();
    static void HideBanner();
    // The medium rectangle as an overlay (no camera).
    static void ShowMRECApplovin(GameObject* target);
    // The medium rectangle at a target seen by a camera; pos names it in analytics.
    static void ShowMRECApplovin(GameObject* target, Camera* cam, const std::string& pos);
    // Moves the medium rectangle through the ad core, without the format's enable test.
    static void UpdateMRECPosition(GameObject* target, Camera* cam, const std::string& pos);
    static void HideMRECApplovin();
    static bool CheckInternet();
    static void ShowNativeOverlay() {}
    static Vector2 GetMRECSize();
    // Screen dots per inch / 160.
    static float GetDPIDevice();
    // A 300 x 250 dp rectangle in the units of the nearest canvas above `image` (screen
    // pixels, with a warning, when there is no canvas).
    static Vector2 GetSizeMrec(RectTransform* image);
    static void ResizeMREC(RectTransform* image);
};

}  // namespace PirelLib::Scripts::Ads
