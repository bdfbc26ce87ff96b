/*
 * Exercises the native-ad plug-in and the ads SDK without going through the ads facade. Start
 * initializes both, after which the registered methods load or show an ad when a button calls them
 * by name. Each load creates a new ad object, attaches the logging handlers and only then requests
 * content. The two shared pointers keep the ads between the load click and the show click.
 */
#include "devtools/testscreens/CallAdsSample.h"

#include <fmt/format.h>

#include "ads/library/android/NativeAdBridge.h"
#include "engine/system/Debug.h"
#include "platform/ads/MobileAds.h"

namespace VQ_Library::DEBUG {

using platform::ads::MobileAds;

// The scene builder attaches its buttons by these strings, so a renamed method must be changed
// here and in that list together.
void CallAdsSample::DefineClass(ClassDefinition<CallAdsSample>& c) {
    c.Method("ShowAdInSpector", &CallAdsSample::ShowAdInSpector)
        .Method("LoadNativeAds", &CallAdsSample::LoadNativeAds)
        .Method("LoadEndCardNativeAds", &CallAdsSample::LoadEndCardNativeAds)
        .Method("ShowNativeAds", &CallAdsSample::ShowNativeAds)
        .Method("ShowNativeAdsWithEndCard", &CallAdsSample::ShowNativeAdsWithEndCard);
}

void CallAdsSample::Start() {
    Debug::Log("Start initialize sdk!");
    NativeAdManager::InitializeSdk();
    // The configuration with the test device is handed over before Initialize, so it is already in
    // place when the SDK starts up.
    platform::ads::RequestConfiguration configuration;
    configuration.testDeviceIds.push_back(testDeviceId);
    MobileAds::SetRequestConfiguration(configuration);
    // The completion runs on the SDK's thread; it only logs.
    MobileAds::Initialize(
        [](const platform::ads::InitializationStatus&) { Debug::Log("Admob initialized!"); });
}

void CallAdsSample::ShowAdInSpector() {
    MobileAds::OpenAdInspector([](const std::optional<platform::ads::AdInspectorError>& error) {
        // A log line ending in "null" is the case without an error.
        Debug::Log("Admob opened error: {0}", error ? error->ToString() : std::string("null"));
    });
}

// The plug-in calls these on its own thread: each handler only writes one log line.
void CallAdsSample::Listen(AdCallbackProxy& proxy) {
    proxy.OnAdLoadedEvent += [](const std::string&) { Debug::Log("OnAdLoadedEvent"); };
    proxy.OnPaidAdImpressionEvent += [](const NativeAdsInfo& info) {
        Debug::Log("OnPaidAdImpressionEvent: adUnit:{0} | mediationAdapterName:{1} | adValue:{2}",
                   info.adUnit, info.mediationAdapterName, info.adValue);
    };
    proxy.OnAdFailedToLoadEvent += [](const std::string&, const std::string& message) {
        Debug::Log("OnAdFailedToLoadEvent: " + message);
    };
    proxy.OnAdClickedEvent += [](const std::string&) { Debug::Log("OnAdsClicked"); };
    // The logged name differs from the event's: a displayed event shows up as
    // "OnAdImpressionEvent", and a clicked event above as "OnAdsClicked".
    proxy.OnAdDisplayedEvent += [](const std::string&) { Debug::Log("OnAdImpressionEvent"); };
    proxy.OnAdOpenedEvent += [](const std::string&) { Debug::Log("OnAdOpenedEvent"); };
    proxy.OnAdDisplayFailedEvent += [](const std::string&, const std::string& message) {
        Debug::Log("OnAdDisplayFailedEvent: " + message);
    };
    proxy.OnAdSwipeGestureClickedEvent +=
        [](const std::string&) { Debug::Log("OnAdSwipeGestureClickedEvent!"); };
}

// Each proxy is optional, so an ad without an end card simply gets no handlers for that part.
void CallAdsSample::ListenAll(NativeAdFullScreen& ad) {
    if (ad.NativeAdAdCallback) Listen(*ad.NativeAdAdCallback);
    if (ad.NativeAdEndCardAdCallback) Listen(*ad.NativeAdEndCardAdCallback);
    if (ad.AdCloseProxy) ad.AdCloseProxy->OnAdClosedEvent += [] { Debug::Log("OnAdClosedEvent"); };
}

void CallAdsSample::LoadNativeAds() {
    Debug::Log("Start load native ads with out end card!");
    // Assigning here lets go of the ad from an earlier load, so a second click starts over with a
    // fresh object.
    nativeAdWithOutEndCard =
        NativeAdManager::CreateNativeAdFullScreenWithOutEndCard(nativeAdUnitId, closeTimeSeconds);
    if (!nativeAdWithOutEndCard) return;
    // Handlers go on before loading starts, otherwise an early load result could pass without a
    // log line.
    ListenAll(*nativeAdWithOutEndCard);
    nativeAdWithOutEndCard->LoadNativeAds();
}

void CallAdsSample::LoadEndCardNativeAds() {
    Debug::Log("Start load native ads with end card!");
    // The same closeTimeSeconds is passed for both time arguments, so the two cannot be set apart
    // from this screen.
    nativeAdWithEndCard = NativeAdManager::CreateNativeAdFullScreenWithEndCard(
        nativeAdUnitId, nativeEndCardAdUnitId, closeTimeSeconds, closeTimeSeconds);
    if (!nativeAdWithEndCard) return;
    ListenAll(*nativeAdWithEndCard);
    nativeAdWithEndCard->SetShowingFakeNextView(true);
    // The main ad and its end card are two separate requests, and each reports through its own
    // proxy.
    nativeAdWithEndCard->LoadNativeAds();
    nativeAdWithEndCard->LoadNativeAdsEndCard();
}

void CallAdsSample::ShowNativeAds() {
    if (nativeAdWithOutEndCard) nativeAdWithOutEndCard->ShowNativeAds();
}

void CallAdsSample::ShowNativeAdsWithEndCard() {
    if (nativeAdWithEndCard) nativeAdWithEndCard->ShowNativeAds();
}

}  // namespace VQ_Library::DEBUG
