// UINativeController: drives one native panel on screen after an interstitial: shows its ad,
// a loading bar for autoCloseDelay seconds of real time, then the close button that closes
// it. Depends on NativeUIManager and the engine's UI.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class Button;
class GameObject;
class Image;

namespace VQ_Library::NET::Native_custom {
class NativeUIManager;
}

namespace PirelLib::Scripts::Ads::Native {

class UINativeController final : public ScriptComponent {
public:
    using Callback = std::function<void()>;
    // Named methods for bound controls: "ShowCurrent", "CloseAll", "ForceClose".
    static void DefineClass(ClassDefinition<UINativeController>& c);

    // Editor-set.
    Ref<VQ_Library::NET::Native_custom::NativeUIManager> nativeManager;
    Ref<GameObject> nativePanel;
    Ref<Button> closeButton;
    float autoCloseDelay = 3.0f;
    Ref<Image> loadingImage;

    std::deque<std::string> queue;
    bool isFirst = true;
    Callback onStartAll;
    Callback onEndAll;

    // Queues the list's items after startIndex.
    void SetQueue(const std::vector<std::string>& list, int startIndex);
    // Shows the panel's ad; without one (or when the panel refuses it) closes at once.
    void ShowCurrent();
    // Ends the ad, hides the panel and runs onEndAll.
    void CloseAll();
    // Ends the ad and hides the panel without onEndAll.
    void ForceClose();

private:
    Routine AutoCloseAndNext();
    void StopAutoClose();

    Coroutine routine;
};

}  // namespace PirelLib::Scripts::Ads::Native
