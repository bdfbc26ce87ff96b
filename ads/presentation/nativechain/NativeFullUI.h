// NativeFullUI: one full-screen native panel of the native chain: requests its placement,
// shows the ad with a close countdown on game time, then either hands over to the next
// panel or (the last one) shows its close button. Depends on NativeUIManager and the UI.
#pragma once

#include <functional>
#include <string>

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class GameObject;
class Image;
class Text;

namespace VQ_Library::NET::Native_custom {
class NativeUIManager;
}

namespace PirelLib::Scripts::Ads {

class NativeFullUI final : public ScriptComponent {
public:
    using Callback = std::function<void()>;
    // Named methods for bound controls: "OnCloseAds".
    static void DefineClass(ClassDefinition<NativeFullUI>& c);

    // Editor-set.
    std::string displayName;
    Ref<VQ_Library::NET::Native_custom::NativeUIManager> native;
    float timeClose = 0.0f;
    Ref<Image> closeNativeFullImg;
    Ref<Text> closeNativeFullTimeTxt;
    Ref<GameObject> closeNativeFullButton;

    bool isLastAds = false;
    Callback onClose;
    Callback onShowNext;
    Callback adNotReady;  // not used

    // The panel has a loaded ad.
    bool IsReady() const;
    void Request(const std::string& pos, bool isLastAds);
    void SetAction(Callback close, Callback showNext);
    // Shows the loaded ad and starts the close countdown; false (panel hidden) when there is
    // no ad or the panel refuses to show it.
    bool ShowNA();
    // Ends the ad and hides the panel; the last panel then runs onClose. The close button.
    void OnCloseAds();

protected:
    void OnDestroy() override;

private:
    Routine CloseCountdown();
};

}  // namespace PirelLib::Scripts::Ads
