/*
 * Runs the title screen as two coroutines side by side, one timing the title and the prompt, the
 * other loading the menu native, until the play tap loads the gameplay scene.
 */
#include "launch/Splash.h"

#include "ads/library/AndroidMediation.h"
#include "ads/library/native/NativeUIManager.h"
#include "ads/presentation/CallAdsManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"

using PirelLib::Scripts::Ads::CallAdsManager;
using VQ_Library::NET::AndroidMediation;

void Splash::DefineClass(ClassDefinition<Splash>& c) {
    c.FullName("Splash").Method("OnPlayClick", &Splash::OnPlayClick);
}

void Splash::Start() {
    StartRoutine(Run());
}

Routine Splash::Run() {
    CallAdsManager::HideBanner();
    AndroidMediation::AutoHideBanner = false;
    // A routine of its own, so a slow native does not hold up the title at 1 s or the prompt at 4
    // s.
    loadAdsIe = StartRoutine(LoadAd());
    Time::targetFrameRate(60);
    co_await WaitForSeconds(1.0f);
    if (title) title->SetActive(true);
    co_await WaitForSeconds(3.0f);
    if (taptoStart) taptoStart->SetActive(true);
}

Routine Splash::LoadAd() {
    if (!native) co_return;
    native->Request("NA_menu");
    // Also ends when the panel is gone, hence the check before Show.
    co_await WaitUntil([this] { return !native || native->Loaded(); });
    if (native) native->Show();
}

void Splash::OnPlayClick() {
    CallAdsManager::ShowInter("play");
    AndroidMediation::AutoHideBanner = true;
    CallAdsManager::ShowBanner();
    SceneManager::LoadScene(kGameplayScene);
}

void Splash::OnDestroy() {
    // Stopped first so that it cannot call Show on a native that is being finished.
    StopRoutine(loadAdsIe);
    if (native && native->Loaded()) native->FinishNative(true);
    loadAdsIe = Coroutine();
}
