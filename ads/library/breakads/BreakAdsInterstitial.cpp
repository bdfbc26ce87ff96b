/*
 * Runs a repeating countdown that ends in a request for a break interstitial. A finished
 * remote-config fetch calls Init, which copies the settings and starts a countdown if break ads
 * are on; after that it restarts itself at its end, or early when a full-screen ad closes.
 * WaitToShow stops the old countdown before starting another, so two do not add to the shared
 * timer. Time is added only while isPause is false.
 */
#include "ads/library/breakads/BreakAdsInterstitial.h"

#include "ads/library/AdsManager.h"
#include "ads/library/NetConfigsSO.h"
#include "ads/library/VQ_Event.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Time.h"
#include "engine/system/Debug.h"
#include "engine/system/ProcessReset.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace VQ_Library::NET {

Event<> BreakAdsInterstitial::OnStartCountdown;
Event<int> BreakAdsInterstitial::OnBreakAdsFAComing;
Event<> BreakAdsInterstitial::OnPause;
Event<bool, float> BreakAdsInterstitial::OnResume;

namespace {
Ref<BreakAdsInterstitial>& Registered() {
    static Ref<BreakAdsInterstitial> ins;
    return ins;
}
}  // namespace

BreakAdsInterstitial* BreakAdsInterstitial::Ins() {
    return Registered().get();
}

void BreakAdsInterstitial::Awake() {
    Ref<BreakAdsInterstitial>& ins = Registered();
    // A duplicate leaves before it subscribes, so fetch and close events do not start a second
    // countdown on it.
    if (ins && ins.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    ins = this;
    isPause = true;
    fetchSub_ = RemoteConfig::OnFetchComplete.Subscribe(this, &BreakAdsInterstitial::Init);
    closeSub_ =
        Common::VQ_Event::Common::FS_OnClose.Subscribe(this, &BreakAdsInterstitial::WaitToShow);
}

void BreakAdsInterstitial::OnDestroy() {
    // A destroyed duplicate must not clear the registration of the instance still in use.
    if (Registered().get() == this) Registered() = Ref<BreakAdsInterstitial>();
}

void BreakAdsInterstitial::IsPause(bool value) {
    isPause = value;
    if (value) {
        OnPause.Invoke();
    } else if (isCallNotiFlag) {
        // With a breakTime of 60 and the timer at 57, listeners get 3 s as the rest of the
        // warning.
        OnResume.Invoke(true, static_cast<float>(breakTime) - timer);
    } else {
        OnResume.Invoke(false, 0.0f);
    }
}

void BreakAdsInterstitial::Init() {
    AdsManager* facade = AdsManager::Ins();
    if (!facade) {
        Debug::LogWarning("[FA Admob] Break ads: no ad facade; break ads stay off");
        isUse = false;
        return;
    }
    const auto& interstitial = facade->adsConfig.interstitial;
    notiTimeBeforeBreakAd = interstitial.breakAd.notiTimeBeforeBreakAd;
    breakTime = interstitial.breakAd.breakTime;
    isUse = interstitial.breakAd.isUse && interstitial.isEnable;
    if (isUse && breakTime <= 0) {
        // A countdown of no length would request the ad every other frame.
        Debug::LogWarning("[FA Admob] Break ads: breakTime {} is not positive; break ads stay off",
                          breakTime);
        isUse = false;
    }
    // WaitToShow returns at once when break ads are off, so a countdown still running has to be
    // stopped here.
    if (!isUse && wait) StopRoutine(wait);
    WaitToShow();
}

void BreakAdsInterstitial::WaitToShow() {
    if (!isUse) return;
    if (wait) StopRoutine(wait);
    wait = StartRoutine(Countdown());
}

Routine BreakAdsInterstitial::Countdown() {
    OnStartCountdown.Invoke();
    timer = 0.0f;
    // A breakTime of 60 with 5 s of notice puts this at 55.
    const float noticePoint = static_cast<float>(breakTime - notiTimeBeforeBreakAd);
    isCallNotiFlag = false;
    // Counting begins a frame later; otherwise the step that ended one countdown could also be
    // added to the next.
    co_await NextFrame{};
    while (true) {
        if (!isPause) {
            const bool realTime =
                NetConfigsSO::Ins() ? NetConfigsSO::Ins()->breakAdsIgnoreTimeScale : true;
            timer += realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        }
        if (timer >= noticePoint && !isCallNotiFlag) {
            isCallNotiFlag = true;
            OnBreakAdsFAComing.Invoke(notiTimeBeforeBreakAd);
        }
        if (timer >= static_cast<float>(breakTime)) {
            timer = 0.0f;
            isCallNotiFlag = false;
            // The next countdown is started before the ad is requested, so the cycle goes on even
            // if no ad opens; if one does, its close replaces that countdown.
            WaitToShow();
            AdsManager::ShowInterstitial(kPlacement);
            co_return;
        }
        co_await NextFrame{};
    }
}

}  // namespace VQ_Library::NET

namespace {
void ResetStatics() {
    using VQ_Library::NET::BreakAdsInterstitial;
    BreakAdsInterstitial::OnStartCountdown.Clear();
    BreakAdsInterstitial::OnBreakAdsFAComing.Clear();
    BreakAdsInterstitial::OnPause.Clear();
    BreakAdsInterstitial::OnResume.Clear();
}

const ProcessReset::Entry kProcessReset{"BreakAdsInterstitial", ResetStatics};
}  // namespace
