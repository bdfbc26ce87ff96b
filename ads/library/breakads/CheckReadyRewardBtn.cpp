/*
 * Reports the rewarded video's readiness as soon as the component is enabled, then alternates
 * between two branches, each raising its event and starting a poll for the opposite state.
 * Disabling stops the polling, and enabling again reports the state afresh.
 */
#include "ads/library/breakads/CheckReadyRewardBtn.h"

#include "ads/library/AdsManager.h"
#include "engine/system/Debug.h"

namespace PirelLib::Scripts::Ads {

using VQ_Library::NET::AdsManager;

void CheckReadyRewardBtn::OnEnable() {
    if (AdsManager::IsRewardedReady()) {
        ReadyBranch();
    } else {
        NotReadyBranch();
    }
}

void CheckReadyRewardBtn::OnDisable() {
    StopPolls();
}

void CheckReadyRewardBtn::StopPolls() {
    if (_checkNotReadyCorou) StopRoutine(_checkNotReadyCorou);
    if (_checkReadyCorou) StopRoutine(_checkReadyCorou);
    _checkNotReadyCorou = Coroutine();
    _checkReadyCorou = Coroutine();
}

void CheckReadyRewardBtn::ReadyBranch() {
    if (debuggable) Debug::Log("On ready RW");
    onReadyAds.Invoke();
    StopPolls();
    _checkNotReadyCorou = StartRoutine(WaitWhileReadyIs(true));
}

void CheckReadyRewardBtn::NotReadyBranch() {
    if (debuggable) Debug::Log("On not ready RW");
    onNotReadyAds.Invoke();
    StopPolls();
    _checkReadyCorou = StartRoutine(WaitWhileReadyIs(false));
}

Routine CheckReadyRewardBtn::WaitWhileReadyIs(bool ready) {
    while (true) {
        // Real time keeps the poll going while the game's time scale is 0.
        co_await WaitForRealSeconds(refreshTime);
        if (AdsManager::IsRewardedReady() == ready) {
            co_await NextFrame{};
            continue;
        }
        // The branch stops this poll and starts the opposite one, so nothing but the return should
        // follow it.
        if (ready) {
            NotReadyBranch();
        } else {
            ReadyBranch();
        }
        co_return;
    }
}

}  // namespace PirelLib::Scripts::Ads
