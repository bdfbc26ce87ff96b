/*
 * Connects the full-screen native ad plug-in to C++ through the Java bridge, in both directions.
 * InitializeSdk has to run before ads are created, because Create builds the Java object through
 * the manager kept in a static. Calls go out through CallPlugin; answers come back by method name
 * into the two proxy types, which turn them into events. When the bridge or the manager is absent,
 * ads are still created but their calls do nothing.
 */
#include "ads/library/android/NativeAdBridge.h"

#include <exception>

#include "engine/system/Debug.h"
#include "engine/system/ProcessReset.h"

using platform::javabridge::JavaArgs;
using platform::javabridge::JavaClass;
using platform::javabridge::JavaObjectPtr;
using platform::javabridge::JavaValue;
using platform::javabridge::detail::FromJava;

namespace {

// A missing argument reads as empty text, so a shorter call from Java still raises its event.
std::string TextArg(const JavaArgs& args, size_t i) {
    return i < args.size() ? FromJava<std::string>(args[i], "argument") : std::string();
}

}  // namespace

AdCallbackProxy::AdCallbackProxy()
    : JavaProxy(platform::javabridge::kAdCallbackListenerInterface) {}

// The names and argument positions form the contract with the Java listener: a name not listed
// here raises nothing and returns an empty value like the others.
JavaValue AdCallbackProxy::Invoke(const std::string& method, const JavaArgs& args) {
    if (method == "onAdLoaded") {
        OnAdLoadedEvent.Raise(TextArg(args, 0));
    } else if (method == "onPaidAdImpression") {
        NativeAdsInfo info;
        info.adUnit = TextArg(args, 0);
        // With only three arguments, adValue is taken from the second, while precisionType keeps
        // its initial value and the adapter name is empty.
        if (args.size() > 1) info.adValue = FromJava<int64_t>(args[1], "adValue");
        info.currencyCode = TextArg(args, 2);
        if (args.size() > 3) info.precisionType = FromJava<int>(args[3], "precisionType");
        info.mediationAdapterName = TextArg(args, 4);
        OnPaidAdImpressionEvent.Raise(info);
    } else if (method == "onAdFailedToLoad") {
        OnAdFailedToLoadEvent.Raise(TextArg(args, 0), TextArg(args, 1));
    } else if (method == "onAdClicked") {
        OnAdClickedEvent.Raise(TextArg(args, 0));
    } else if (method == "onAdDisplayed") {
        OnAdDisplayedEvent.Raise(TextArg(args, 0));
    } else if (method == "onAdDisplayedFailed") {
        OnAdDisplayFailedEvent.Raise(TextArg(args, 0), TextArg(args, 1));
    } else if (method == "onAdOpened") {
        OnAdOpenedEvent.Raise(TextArg(args, 0));
    } else if (method == "onAdSwipeGestureClicked") {
        OnAdSwipeGestureClickedEvent.Raise(TextArg(args, 0));
    }
    return {};
}

AdCloseProxy::AdCloseProxy() : JavaProxy(platform::javabridge::kAdCloseListenerInterface) {}

JavaValue AdCloseProxy::Invoke(const std::string& method, const JavaArgs&) {
    if (method == "onAdClosed") OnAdClosedEvent.Raise();
    return {};
}

template <class... A>
void NativeAdFullScreen::CallPlugin(const char* method, A&&... args) {
    // No Java object means that Create had no manager or failed, so the call is quietly skipped. A
    // throwing call is logged below, and the caller is told in neither case.
    if (!NativeAdFullScreenObject) return;
    try {
        NativeAdFullScreenObject->Call(method, std::forward<A>(args)...);
    } catch (const std::exception& e) {
        Debug::LogError("[FSNA Android] {} failed: {}", method, e.what());
    }
}

void NativeAdFullScreen::LoadNativeAds() {
    CallPlugin("loadNativeAds");
}
void NativeAdFullScreen::LoadNativeAdsEndCard() {
    CallPlugin("loadNativeAdsEndCard");
}
void NativeAdFullScreen::ShowNativeAds() {
    CallPlugin("showNativeAds");
}
void NativeAdFullScreen::CloseNative() {
    CallPlugin("closeNative");
}
void NativeAdFullScreen::SetIsUsingEndCardNativeAds(bool value) {
    CallPlugin("setIsUsingEndCardNativeAds", JavaValue(value));
}
void NativeAdFullScreen::SetShowingFakeNextView(bool value) {
    CallPlugin("setShowingFakeNextView", JavaValue(value));
}

JavaObjectPtr NativeAdManager::currentActivity;
std::shared_ptr<JavaClass> NativeAdManager::_nativeAdsManagerClass;
JavaObjectPtr NativeAdManager::_nativeAdsManager;

void NativeAdManager::InitializeSdk() {
    // Cleared first so that a repeated call that stops early leaves no manager from the previous
    // run, which Create would otherwise go on using.
    currentActivity.reset();
    _nativeAdsManagerClass.reset();
    _nativeAdsManager.reset();
    try {
        auto player = JavaClass::Find(platform::javabridge::kPlayerClass);
        if (!player) {
            // Not on a device with the Java bridge: the plug-in is simply absent.
            Debug::LogWarning(
                "[FSNA Android] No Java bridge here; full-screen native ads are off.");
            return;
        }
        currentActivity = player->GetStatic<JavaObjectPtr>("currentActivity");
        if (!currentActivity) {
            Debug::LogError("Current activity is missing; native ads manager not initialized.");
            return;
        }
        _nativeAdsManagerClass = JavaClass::Find(platform::javabridge::kNativeAdsManagerClass);
        if (!_nativeAdsManagerClass) {
            Debug::LogError("Can't get NativeAdsManagerClass.");
            return;
        }
        _nativeAdsManager = _nativeAdsManagerClass->CallStatic<JavaObjectPtr>("getInstance");
        if (!_nativeAdsManager) {
            Debug::LogError("Failed to initialize NativeAdsManager.");
            return;
        }
        _nativeAdsManager->Call("initializeSdk", currentActivity);
        Debug::Log("Native ads manager initialized!");
    } catch (const std::exception& e) {
        // The instance may already be stored when initializeSdk throws; dropping it keeps Create
        // from using a manager that was not initialised.
        _nativeAdsManager.reset();
        Debug::LogError(std::string("Failed to initialize NativeAdsManager: ") + e.what());
    }
}

std::shared_ptr<NativeAdFullScreen> NativeAdManager::Create(const std::string& adUnitId,
                                                            const std::string& adUnitEndCard,
                                                            int timeLeft, bool usesEndCard,
                                                            int timeLeftEndCard) {
    auto ad = std::make_shared<NativeAdFullScreen>();
    // The proxies are made before the Java object because they are arguments of the call that
    // creates it. They are present even when the ad is returned without that object, so callers
    // can subscribe either way.
    ad->NativeAdAdCallback = std::make_shared<AdCallbackProxy>();
    // Without an end card this pointer is passed on unset, so code that uses it has to check it
    // first.
    if (usesEndCard) ad->NativeAdEndCardAdCallback = std::make_shared<AdCallbackProxy>();
    ad->AdCloseProxy = std::make_shared<::AdCloseProxy>();
    if (!_nativeAdsManager) return ad;
    try {
        ad->NativeAdFullScreenObject = _nativeAdsManager->Call<JavaObjectPtr>(
            "CreateNativeAdFullScreen", adUnitId, adUnitEndCard, ad->NativeAdAdCallback,
            ad->NativeAdEndCardAdCallback, ad->AdCloseProxy, JavaValue(timeLeft),
            JavaValue(usesEndCard), JavaValue(timeLeftEndCard));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[FSNA Android] CreateNativeAdFullScreen failed: ") + e.what());
    }
    return ad;
}

std::shared_ptr<NativeAdFullScreen> NativeAdManager::CreateNativeAdFullScreenWithOutEndCard(
    const std::string& adUnitId, int timeLeft) {
    return Create(adUnitId, "", timeLeft, false, 0);
}

std::shared_ptr<NativeAdFullScreen> NativeAdManager::CreateNativeAdFullScreenWithEndCard(
    const std::string& adUnitId, const std::string& adUnitEndCard, int timeLeft,
    int timeLeftEndCard) {
    return Create(adUnitId, adUnitEndCard, timeLeft, true, timeLeftEndCard);
}

namespace {
// Releases the same three statics that InitializeSdk clears, so a new static belongs in both.
// After a reset, Create returns ads without a Java object until InitializeSdk succeeds again.
void ResetStatics() {
    NativeAdManager::currentActivity.reset();
    NativeAdManager::_nativeAdsManagerClass.reset();
    NativeAdManager::_nativeAdsManager.reset();
}

const ProcessReset::Entry kProcessReset{"NativeAdManager", ResetStatics};
}  // namespace
