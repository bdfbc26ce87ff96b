/*
 * Shows a warning driven by the break countdown's static events: a notice starts it, a pause or a
 * new countdown hides it, and a resume after the notice shows it again with the seconds left. The
 * display keeps its own end time and does not read the countdown's timer.
 */
#include "ads/library/breakads/BreakAdsUI.h"

#include <string>

#include "ads/library/breakads/BreakAdsInterstitial.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace VQ_Library::NET {

void BreakAdsUI::Awake() {
    // The OnResume raised by this call comes before the subscriptions below, so this object does
    // not react to it.
    if (BreakAdsInterstitial* breakAds = BreakAdsInterstitial::Ins()) breakAds->IsPause(false);
    comingSub_ = BreakAdsInterstitial::OnBreakAdsFAComing.Subscribe(
        [this](int seconds) { ShowWarning(static_cast<float>(seconds)); });
    startSub_ = BreakAdsInterstitial::OnStartCountdown.Subscribe(this, &BreakAdsUI::StopWarning);
    pauseSub_ = BreakAdsInterstitial::OnPause.Subscribe(this, &BreakAdsUI::StopWarning);
    resumeSub_ = BreakAdsInterstitial::OnResume.Subscribe([this](bool noticeGiven, float left) {
        if (noticeGiven) ShowWarning(left);
    });
}

void BreakAdsUI::OnDestroy() {
    comingSub_.Unsubscribe();
    startSub_.Unsubscribe();
    pauseSub_.Unsubscribe();
    resumeSub_.Unsubscribe();
    // Pausing raises OnPause; having unsubscribed first keeps StopWarning from running on an
    // object that is being destroyed.
    if (BreakAdsInterstitial* breakAds = BreakAdsInterstitial::Ins()) breakAds->IsPause(true);
}

void BreakAdsUI::StopWarning() {
    if (_countDownCoroutine) StopRoutine(_countDownCoroutine);
    _countDownCoroutine = Coroutine();
    if (content) content->SetActive(false);
}

void BreakAdsUI::ShowWarning(float time) {
    if (_countDownCoroutine) StopRoutine(_countDownCoroutine);
    _countDownCoroutine = StartRoutine(CountDown(time));
}

Routine BreakAdsUI::CountDown(float time) {
    if (content) content->SetActive(true);
    const float end = Time::realtimeSinceStartup() + time;
    // A time of 0 or below skips the loop, so the division by it is not reached. With 5 s in all
    // and 2.5 left, the fill is 0.5 and the text "2"; the last second reads "0".
    while (Time::realtimeSinceStartup() < end) {
        const float left = end - Time::realtimeSinceStartup();
        if (_fillCountDown) _fillCountDown->fillAmount(left / time);
        if (_timeTxt) _timeTxt->text(std::to_string(static_cast<int>(left)));
        co_await NextFrame{};
    }
    if (content) content->SetActive(false);
}

}  // namespace VQ_Library::NET
