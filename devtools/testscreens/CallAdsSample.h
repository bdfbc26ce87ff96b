// CallAdsSample: an ad test screen that drives the full-screen native-ad plug-in directly
// (ads with and without an end card) and the ads SDK's own test tools; every callback is one
// log line. Depends on the plug-in bridge (ads/library/android) and the simulated ads SDK.
#pragma once

#include <memory>
#include <string>

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/ScriptComponent.h"

class AdCallbackProxy;
class NativeAdFullScreen;

namespace VQ_Library::DEBUG {

class CallAdsSample final : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<CallAdsSample>& c);

    // Settings of the screen.
    std::string nativeAdUnitId = "sample_native_fullscreen";
    std::string nativeEndCardAdUnitId = "sample_native_end_card";
    std::string testDeviceId = "sample_test_device";
    int closeTimeSeconds = 5;

    std::shared_ptr<NativeAdFullScreen> nativeAdWithOutEndCard;
    std::shared_ptr<NativeAdFullScreen> nativeAdWithEndCard;

    void ShowAdInSpector();
    void LoadNativeAds();
    void LoadEndCardNativeAds();
    void ShowNativeAds();
    void ShowNativeAdsWithEndCard();

protected:
    void Start() override;

private:
    static void Listen(AdCallbackProxy& proxy);
    static void ListenAll(NativeAdFullScreen& ad);
};

}  // namespace VQ_Library::DEBUG
