// The bridge to the Java full-screen native-ad plug-in: manager, ad object wrapper and the two
// listener proxies that raise the plug-in's callbacks (on its thread) as events at once.
// Depends on platform/javabridge, platform/sim Signal and the engine log.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/javabridge/JavaBridge.h"
#include "platform/sim/Signal.h"

// One paid impression of a plug-in ad: the value in micros of the currency.
struct NativeAdsInfo {
    std::string adUnit;
    int64_t adValue = 0;
    std::string currencyCode;
    int precisionType = 0;
    std::string mediationAdapterName;
};

// The settings of one plug-in ad; built by its constructor only.
struct NativeAdsFullScreenConfig {
    NativeAdsFullScreenConfig(std::string adUnitId, std::string adUnitEndCard, int timeLeft,
                              bool isUsingEndCard, int timeLeftEndCard)
        : AdUnitId(std::move(adUnitId)),
          AdUnitEndCard(std::move(adUnitEndCard)),
          TimeLeftNativeAds(timeLeft),
          IsUsingEndCardNativeAds(isUsingEndCard),
          TimeLeftEndCardNativeAds(timeLeftEndCard) {}
    std::string AdUnitId;
    std::string AdUnitEndCard;
    int TimeLeftNativeAds;
    bool IsUsingEndCardNativeAds;
    int TimeLeftEndCardNativeAds;
};

// Our side of "quillane.velorakit.Adapter.AdCallbackListener".
class AdCallbackProxy final : public platform::javabridge::JavaProxy {
public:
    AdCallbackProxy();
    platform::Signal<std::string> OnAdLoadedEvent;
    platform::Signal<NativeAdsInfo> OnPaidAdImpressionEvent;
    platform::Signal<std::string, std::string> OnAdFailedToLoadEvent;
    platform::Signal<std::string> OnAdClickedEvent;
    platform::Signal<std::string> OnAdDisplayedEvent;
    platform::Signal<std::string> OnAdOpenedEvent;
    platform::Signal<std::string, std::string> OnAdDisplayFailedEvent;
    platform::Signal<std::string> OnAdSwipeGestureClickedEvent;

    platform::javabridge::JavaValue Invoke(const std::string& methodName,
                                           const platform::javabridge::JavaArgs& args) override;
};

// Our side of "quillane.velorakit.Adapter.AdCloseListener".
class AdCloseProxy final : public platform::javabridge::JavaProxy {
public:
    AdCloseProxy();
    platform::Signal<> OnAdClosedEvent;

    platform::javabridge::JavaValue Invoke(const std::string& methodName,
                                           const platform::javabridge::JavaArgs& args) override;
};

// One plug-in ad object and its listeners. Without an object (the plug-in could not be
// reached) every call does nothing.
class NativeAdFullScreen {
public:
    platform::javabridge::JavaObjectPtr NativeAdFullScreenObject;
    std::shared_ptr<::AdCloseProxy> AdCloseProxy;
    std::shared_ptr<AdCallbackProxy> NativeAdAdCallback;
    std::shared_ptr<AdCallbackProxy> NativeAdEndCardAdCallback;  // none without an end card

    void LoadNativeAds();
    void LoadNativeAdsEndCard();
    void ShowNativeAds();
    void CloseNative();
    void SetIsUsingEndCardNativeAds(bool value);
    void SetShowingFakeNextView(bool value);

private:
    template <class... A>
    void CallPlugin(const char* method, A&&... args);
};

// The plug-in's manager, reached once at start-up (main thread).
class NativeAdManager {
public:
    static void InitializeSdk();
    static std::shared_ptr<NativeAdFullScreen> CreateNativeAdFullScreenWithOutEndCard(
        const std::string& adUnitId, int timeLeft);
    static std::shared_ptr<NativeAdFullScreen> CreateNativeAdFullScreenWithEndCard(
        const std::string& adUnitId, const std::string& adUnitEndCard, int timeLeft,
        int timeLeftEndCard);

    static platform::javabridge::JavaObjectPtr currentActivity;
    static std::shared_ptr<platform::javabridge::JavaClass> _nativeAdsManagerClass;
    static platform::javabridge::JavaObjectPtr _nativeAdsManager;

private:
    static std::shared_ptr<NativeAdFullScreen> Create(const std::string& adUnitId,
                                                      const std::string& adUnitEndCard,
                                                      int timeLeft, bool usesEndCard,
                                                      int timeLeftEndCard);
};
