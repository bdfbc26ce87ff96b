/*
 * Shows one native ad and holds back its close button until a timer has run. ShowCurrent reports
 * the start once per SetQueue, shows the ad and starts the timer routine; CloseAll stops that
 * routine, finishes the ad and reports the end. The routine handle is shared, so each start is
 * preceded by StopAutoClose to keep two timers from driving the same bar and button.
 */
#include "ads/presentation/nativechain/UINativeController.h"

#include <algorithm>

#include <fmt/format.h>

#include "ads/library/native/NativeUIManager.h"
#include "core/helpers/LogHelper.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace PirelLib::Scripts::Ads::Native {

void UINativeController::DefineClass(ClassDefinition<UINativeController>& c) {
    c.Method("ShowCurrent", &UINativeController::ShowCurrent)
        .Method("CloseAll", &UINativeController::CloseAll)
        .Method("ForceClose", &UINativeController::ForceClose);
}

void UINativeController::SetQueue(const std::vector<std::string>& list, int startIndex) {
    queue.clear();
    isFirst = true;
    // Clamping before the cast keeps a negative index from becoming a huge unsigned one. For four
    // items, startIndex 1 queues items 2 and 3, while -1 queues all four.
    for (std::size_t i = static_cast<std::size_t>(std::max(startIndex + 1, 0)); i < list.size();
         ++i)
        queue.push_back(list[i]);
    LogHelper::CheckPoint(
        fmt::format("[UINativeController] SetQueue → {0} item(s) in queue", queue.size()));
}

void UINativeController::ShowCurrent() {
    if (isFirst) {
        LogHelper::CheckPoint("[UINativeController] First native → invoke onStartAll");
        // Runs a copy, so a callback that reassigns onStartAll does not destroy the function being
        // executed. CloseAll does the same with onEndAll.
        Callback start = onStartAll;
        if (start) start();
        isFirst = false;
    }
    LogHelper::CheckPoint("[UINativeController] ShowCurrent");
    if (nativePanel) nativePanel->SetActive(true);
    if (closeButton) closeButton->gameObject()->SetActive(false);
    // An ad lost since the caller's check, or refused by the panel, closes at once.
    if (!nativeManager || !nativeManager->IsReady() || !nativeManager->Show()) {
        // Going through CloseAll means onEndAll runs even when no ad appeared, so code waiting for
        // the end is not left hanging.
        CloseAll();
        return;
    }
    if (queue.empty()) {
        LogHelper::CheckPoint("[UINativeController] Last native → show close button");
        StopAutoClose();
        routine = StartRoutine(AutoCloseAndNext());
        if (closeButton) {
            // Clearing first keeps repeated calls from stacking listeners, which would run
            // CloseAll several times for one click.
            closeButton->onClick.RemoveAllListeners();
            closeButton->onClick.AddListener([this] {
                LogHelper::CheckPoint("[UINativeController] Close button clicked");
                CloseAll();
            });
        }
    } else {
        LogHelper::CheckPoint("[UINativeController] Start auto-close timer");
        StopAutoClose();
        routine = StartRoutine(AutoCloseAndNext());
    }
}

// Despite its name, this closes nothing: when the time is up it swaps the loading bar for the
// close button and ends.
Routine UINativeController::AutoCloseAndNext() {
    float timer = 0.0f;
    if (loadingImage) {
        loadingImage->gameObject()->SetActive(true);
        loadingImage->fillAmount(0.0f);
    }
    if (closeButton) closeButton->gameObject()->SetActive(false);
    LogHelper::CheckPoint("[UINativeController] AutoCloseAndNext started");
    // Unscaled time keeps the bar moving while the game's time scale is zero. With a delay of 3
    // seconds, 1.5 seconds fill half the bar; the clamp absorbs the last frame's overshoot. A
    // delay of zero or less skips the loop, and with it the division, and reveals the button at
    // once.
    while (timer < autoCloseDelay) {
        co_await NextFrame{};
        timer += Time::unscaledDeltaTime();
        if (loadingImage) loadingImage->fillAmount(std::clamp(timer / autoCloseDelay, 0.0f, 1.0f));
    }
    LogHelper::CheckPoint("[UINativeController] Auto-close time reached → closing");
    if (closeButton) closeButton->gameObject()->SetActive(true);
    if (loadingImage) loadingImage->gameObject()->SetActive(false);
}

void UINativeController::StopAutoClose() {
    if (routine) StopRoutine(routine);
    routine = Coroutine();
}

void UINativeController::CloseAll() {
    LogHelper::CheckPoint("[UINativeController] CloseAll called");
    // Stopped first, so the timer cannot bring the close button back after the panel is hidden.
    StopAutoClose();
    if (nativeManager) nativeManager->FinishNative(true);
    if (nativePanel) nativePanel->SetActive(false);
    Callback end = onEndAll;
    if (end) end();
}

void UINativeController::ForceClose() {
    LogHelper::CheckPoint("[UINativeController] ForceClose called");
    StopAutoClose();
    if (nativeManager) nativeManager->FinishNative(true);
    if (nativePanel) nativePanel->SetActive(false);
}

}  // namespace PirelLib::Scripts::Ads::Native
