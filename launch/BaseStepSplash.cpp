/*
 * Shared base of the onboarding panels, which supplies ad sequencing, button lookup and completion
 * while derived steps supply the pure virtual parts. Awake starts the derived InitNA; Enter later
 * shows the panel with its ads and button, and Complete hands over to GameSplash. The native ads
 * form a small state machine: indexNative points at the current slot and isFlowInProgress tells
 * whether it is showing. ShowAdNative sets the flag, and OnAdClosed clears it and advances the
 * index, so the two have to alternate.
 */
#include "launch/BaseStepSplash.h"

#include <algorithm>

#include "ads/library/native/NativeUIManager.h"
#include "ads/presentation/CallAdsManager.h"
#include "ads/presentation/MRECObject.h"
#include "core/audio/AudioController.h"
#include "core/helpers/CommonHelper.h"
#include "core/helpers/LogHelper.h"
#include "engine/camera/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/system/Debug.h"
#include "engine/ui/CanvasGroup.h"
#include "launch/GameSplash.h"
#include "services/remoteconfig/CommonRemoteConfig.h"

namespace WendoLib::Splash::Scripts {

using PirelLib::Scripts::Ads::CallAdsManager;

void BaseStepSplash::Awake() {
    StartRoutine(InitNA());
}

void BaseStepSplash::Enter() {
    if (canvasGroup) canvasGroup->alpha(1.0f);
    gameObject()->SetActive(true);
    ShowAds();
    GetCurrentButton();
}

void BaseStepSplash::Complete() {
    // The panel and its rectangle are put away before NextStep, so the following step does not
    // start underneath them.
    gameObject()->SetActive(false);
    CallAdsManager::HideMRECApplovin();
    GameSplash::instance()->NextStep();
}

const NativeObject* BaseStepSplash::CurrentSlot() const {
    if (indexNative < 0 || indexNative >= static_cast<int>(nativeObjects.size())) return nullptr;
    return &nativeObjects[static_cast<size_t>(indexNative)];
}

void BaseStepSplash::ShowAdNative() {
    const NativeObject* slot = CurrentSlot();
    // A repeated call while a slot is showing does nothing, and so does a call once the index has
    // run past the last slot.
    if (isFlowInProgress || !slot) return;
    if (slot->native) slot->native->Show();
    if (slot->isNativeFull) ShowNativeFull();
    LogHelper::CheckPoint("show native " + slot->adsPosition);
    isFlowInProgress = true;
    PreloadNextAd();
}

void BaseStepSplash::PreloadNextAd() {
    const size_t next = static_cast<size_t>(indexNative) + 1;
    // The sign needs its own test: an index of -1 would wrap to next == 0 and pass the size check.
    if (indexNative < 0 || next >= nativeObjects.size()) return;
    const NativeObject& slot = nativeObjects[next];
    if (slot.native) slot.native->Request(slot.adsPosition);
    LogHelper::CheckPoint("load native " + slot.adsPosition);
}

void BaseStepSplash::OnAdClosed() {
    const NativeObject* slot = CurrentSlot();
    if (!slot) return;
    if (slot->native) slot->native->FinishNative(true);
    if (slot->isNativeFull) HideNativeFull();
    LogHelper::CheckPoint("finish native " + slot->adsPosition);
    isFlowInProgress = false;
    // Advances last, because the calls above still work on the slot that is closing.
    ++indexNative;
}

void BaseStepSplash::ShowMrec() {
    if (!mrecObject) return;
    // The object is activated first, since ShowConfiguredAds and HideConfiguredAds may have hidden
    // it.
    mrecObject->gameObject()->SetActive(true);
    mrecObject->ShowMREC(Camera::main(), false);
}

void BaseStepSplash::ShowConfiguredAds(AdFormatType adsType) {
    if (adsType == AdFormatType::MREC) {
        ShowMrec();
    } else if (adsType == AdFormatType::Native) {
        ShowAdNative();
        CommonHelper::HideObject(mrecObject.get());
    }
}

void BaseStepSplash::HideConfiguredAds(AdFormatType adsType) {
    if (adsType != AdFormatType::Native) return;
    OnAdClosed();
    CommonHelper::HideObject(mrecObject.get());
}

// Rebuilds nativeObjects from the remote list and restarts the sequence at slot 0. Pointers
// obtained earlier from CurrentSlot do not survive this, as the vector is replaced.
void BaseStepSplash::KeepConfiguredSlots(const std::optional<std::vector<std::string>>& placements,
                                         bool checkPointLog) {
    indexNative = 0;
    isFlowInProgress = false;
    const std::vector<std::string> listed = placements.value_or(std::vector<std::string>{});
    // Rank is the first position in the list, or listed.size() when absent, which the loop below
    // drops. With the list {"b", "a"} and slots a, b, c the ranks are 1, 0 and 2, so the result is
    // b, a.
    auto rank = [&listed](const NativeObject& slot) {
        return std::find(listed.begin(), listed.end(), slot.adsPosition) - listed.begin();
    };
    std::vector<NativeObject> kept;
    for (const NativeObject& slot : nativeObjects)
        if (rank(slot) < static_cast<std::ptrdiff_t>(listed.size())) kept.push_back(slot);
    std::stable_sort(
        kept.begin(), kept.end(),
        [&rank](const NativeObject& a, const NativeObject& b) { return rank(a) < rank(b); });
    nativeObjects = std::move(kept);
    if (nativeObjects.empty()) return;
    const NativeObject& first = nativeObjects.front();
    // ShowAdNative preloads just the slot after the current one, so the first has to be requested
    // here.
    if (first.native) first.native->Request(first.adsPosition);
    if (checkPointLog) {
        LogHelper::CheckPoint("[Preload First] " + first.adsPosition);
    } else {
        Debug::Log("[Preload First] " + first.adsPosition);
    }
}

BaseStepSplash::ButtonCustom* BaseStepSplash::FindButton(
    ButtonCustomEnums::ButtonType type, ButtonCustomEnums::ButtonPosition pos) const {
    for (const Ref<ButtonCustom>& button : buttons)
        if (button && button->type == type && button->pos == pos) return button.get();
    Debug::LogWarning("{}: no button of kind {} at position {}", gameObject()->name(),
                      static_cast<int>(type), static_cast<int>(pos));
    return nullptr;
}

void BaseStepSplash::PlayClickSound() {
    if (auto* sounds = VQ_Library::Audio::AudioController::Instance()) sounds->PlayClickSound();
}

bool BaseStepSplash::ConfigParsed() {
    return ::WendoLib::Scripts::Common::CommonRemoteConfig::instance()->fetchComplete;
}

}  // namespace WendoLib::Splash::Scripts
