// BreakAdsUI: the on-screen warning of the coming break interstitial (a fill and the whole
// seconds left, on real time). While one exists the break countdown runs; destroying it
// pauses the countdown. Depends on BreakAdsInterstitial and the engine's UI.
#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class GameObject;
class Image;
class Text;

namespace VQ_Library::NET {

class BreakAdsUI final : public ScriptComponent {
public:
    // Editor-set.
    Ref<GameObject> content;
    Ref<Image> _fillCountDown;
    Ref<Text> _timeTxt;

    // Shows the warning counting down `time` seconds of real time, replacing a running one.
    void ShowWarning(float time);
    // Stops the warning and hides it.
    void StopWarning();

protected:
    // Resumes the countdown, then listens to it.
    void Awake() override;
    // Stops listening, then pauses the countdown.
    void OnDestroy() override;

private:
    Routine CountDown(float time);

    Coroutine _countDownCoroutine;
    Subscription comingSub_, startSub_, pauseSub_, resumeSub_;
};

}  // namespace VQ_Library::NET
