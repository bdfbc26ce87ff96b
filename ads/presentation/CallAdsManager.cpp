/*
 * Static calls that pass ad requests on to the AdsManager facade, adding a checkpoint, a screen
 * name or a readiness test where one is needed. The only state kept here is the subscriber list of
 * rewardNotReadyAction, which the process-reset entry at the end clears. The size helpers turn
 * density-independent units into pixels and then into canvas units.
 */
#include "ads/presentation/CallAdsManager.h"

#include "ads/library/AdsManager.h"
#include "core/helpers/LogHelper.h"
#include "core/utils/Master.h"
#include "engine/system/Application.h"
#include "engine/system/Debug.h"
#include "engine/system/ProcessReset.h"
#include "engine/system/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace PirelLib::Scripts::Ads {

using VQ_Library::NET::AdsManager;

Event<> CallAdsManager::rewardNotReadyAction;

std::string CallAdsManager::currentInterstitial() {
    return AdsManager::LastInterstitialPos;
}

void CallAdsManager::ShowInter(const std::string& pos, const Callback& actionDone) {
    LogHelper::CheckPoint("show inter " + pos);
    AdsManager::ShowInterstitial(pos);
    if (actionDone) actionDone();
}

void CallAdsManager::LoadInterByGroup(const std::string& group) {
    AdsManager::InitInterstitialManually(group);
}

bool CallAdsManager::RewardedIsReady() {
    return AdsManager::IsRewardedReady();
}

void CallAdsManager::ShowRewardVideo(const std::string& pos, Callback actionDone) {
    if (RewardedIsReady()) {
        AdsManager::ShowRewardVideo(pos, std::move(actionDone));
        return;
    }
    rewardNotReadyAction.Invoke();
}

void CallAdsManager::ShowBanner() {
    AdsManager::ShowBanner();
}

void CallAdsManager::HideBanner() {
    AdsManager::HideBanner();
}

void CallAdsManager::ShowMRECApplovin(GameObject* target) {
    LogHelper::CheckPoint("Call MREC overlay");
    AdsManager::ShowMrec(target);
}

void CallAdsManager::ShowMRECApplovin(GameObject* target, Camera* cam, const std::string& pos) {
    LogHelper::CheckPoint("Call MREC screen space");
    // Set before the call so that code run by ShowMrec already reads the new placement.
    AdsManager::ScreenName = pos;
    AdsManager::ShowMrec(target, cam);
}

void CallAdsManager::UpdateMRECPosition(GameObject* target, Camera* cam, const std::string& pos) {
    AdsManager::ScreenName = pos;
    AdsManager* facade = AdsManager::Ins();
    // Without a facade or a core the move is dropped, but ScreenName has already changed.
    if (!facade || !facade->AdsCoreIns()) return;
    facade->AdsCoreIns()->UpdateMrecPos(target, cam);
}

void CallAdsManager::HideMRECApplovin() {
    AdsManager::HideMrec();
}

bool CallAdsManager::CheckInternet() {
    return Application::internetReachability() != NetworkAccess::Offline;
}

Vector2 CallAdsManager::GetMRECSize() {
    return AdsManager::GetSizeMrec();
}

float CallAdsManager::GetDPIDevice() {
    // 160 dpi is the baseline where one dp is one pixel, so a 320 dpi screen gives 2.0.
    return Screen::dpi() / 160.0f;
}

// At density 2.0 the rectangle is 600 x 500 pixels; a canvas scale of 2 makes that 300 x 250
// units. A null image counts as having no canvas, so the scale stays 1.
Vector2 CallAdsManager::GetSizeMrec(RectTransform* image) {
    const float d = GetDPIDevice();
    float s = 1.0f;
    if (Canvas* canvas = image ? VQ_Library::Common::Master::GetNearestCanvas(image) : nullptr) {
        s = canvas->scaleFactor();
    } else {
        Debug::LogWarning("CallAdsManager: the MREC image lies under no canvas; sized in pixels");
    }
    return Vector2(300.0f * d / s, 250.0f * d / s);
}

void CallAdsManager::ResizeMREC(RectTransform* image) {
    if (!image) return;
    image->sizeDelta(GetSizeMrec(image));
}

}  // namespace PirelLib::Scripts::Ads

namespace {
const ProcessReset::Entry kProcessReset{
    "CallAdsManager", [] { PirelLib::Scripts::Ads::CallAdsManager::rewardNotReadyAction.Clear(); }};
}  // namespace
